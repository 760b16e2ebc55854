#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Lexer.h"
#include "data/LoadPause.h"
#include "data/LocalRefTable.h"
#include "data/PrefabDesc.h"
#include "data/SectionHandler.h"
#include "data/SectionReader.h"
#include "data/ValueParser.h"

namespace orbitra {

class AssetLibrary;
class ClassRegistry;

// Reads one .scene or .prefab file: [object] sections, each followed by the [component] and
// [behaviour] sections attached to it; a scene's header also holds its render settings.
// Every field value is checked against its field's rules as it is read, and every object against
// the components its behaviours need, so building from the result cannot fail. The loader reads
// the text in place: it must outlive the loader, which stays where it was made.
class SceneFileLoader final : private SectionHandler {
public:
    // Deeper than any scene is made, shallow enough for every walk over a tree.
    static constexpr int kMaxDepth = 1000;

    SceneFileLoader(std::string file, std::string_view text, const ClassRegistry& classes, const AssetLibrary& library);

    // Fills the objects of a prefab whose name is set already.
    void loadPrefab(PrefabDesc& prefab);
    void loadScene(SceneDesc& scene);
    // The same in pieces: reads on until the file is read and checked (true) or `pause` stops it
    // before a section (false); called again with the same description, it goes on from there.
    // The result and the errors are those of a load in one go.
    bool loadPrefab(PrefabDesc& prefab, const LoadPause& pause);
    bool loadScene(SceneDesc& scene, const LoadPause& pause);

private:
    enum class Section { File, Object, Component, Behaviour };

    bool read(std::string_view fileKind, PrefabDesc& desc, RenderSettings* settings, const LoadPause& pause);
    void section(const SectionHeader& header) override;
    void key(std::string_view key, int line) override;

    void openObject(const SectionHeader& header);
    void openClass(const SectionHeader& header, bool behaviour);
    void fileKey(std::string_view key);
    void componentKey(std::string_view key, int line);
    void behaviourKey(std::string_view key, int line);
    const FieldInfo& settableField(std::string_view key) const;
    void validate(const FieldInfo& field, const Value& value, int line);
    void checkRequirements();
    void checkReferencesSet(const BehaviourDesc& behaviour, int line) const;
    void checkEveryReferenceSet() const;
    BehaviourDesc& currentBehaviour() { return desc_->objects.back().behaviours.back(); }
    Component* currentScratch() { return behaviours_.back().scratch.get(); }

    // A behaviour of the current object as read so far: a spare instance that takes each value
    // once, to check it, and the line of its header.
    struct ReadBehaviour {
        std::unique_ptr<Component> scratch;
        int line;
    };

    const ClassRegistry* classes_;
    const AssetLibrary* library_;
    Lexer lexer_;
    LocalRefTable refs_;
    ValueParser values_;
    std::optional<SectionReader> reader_;  // once the read has begun
    ObjectNames names_;
    std::vector<int> depths_;  // of each object read, by its index
    std::string_view fileKind_;
    PrefabDesc* desc_ = nullptr;
    RenderSettings* settings_ = nullptr;
    int headerLine_ = 1;
    Section section_ = Section::File;
    const ClassInfo* class_ = nullptr;
    std::shared_ptr<Component> prototype_;  // the engine component being set up
    std::vector<ReadBehaviour> behaviours_;
    // The header line of every behaviour read, in the order of the description's objects.
    std::vector<int> behaviourLines_;
};

}  // namespace orbitra
