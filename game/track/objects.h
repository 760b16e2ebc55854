#pragma once

#include "orbitra/Behaviour.h"
#include "orbitra/ClassBuilder.h"
#include "orbitra/Render.h"

namespace orbitra::game {

// Marks a track object; a hurdle takes the run's hurdle colour shortly after it is created.
class objects : public Behaviour {
public:
    static constexpr const char* kTypeName = "objects";
    static void reflect(ClassBuilder<objects>& b) {
        b.field("hurdel", &objects::hurdel)
            .requireComponentWhileTrue<MeshRenderer>()
            .field("normal", &objects::normal)
            .operation("changeColorifHurdel", &objects::changeColorifHurdel);
    }

    void start() override;

    bool hurdel = false;
    bool normal = false;

private:
    void changeColorifHurdel();
};

}  // namespace orbitra::game
