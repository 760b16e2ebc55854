/*
 * Turns a run's outcome into one JSON object, its keys in a fixed order.
 */
#include "tools/RunOutcome.h"

#include "automation/JsonWriter.h"

namespace orbitra::tools {

std::string RunOutcome::json() const {
    JsonWriter json;
    // The counts are widened to int64_t; frames is unsigned, so it needs the explicit cast.
    json.beginObject()
        .key("frames")
        .number(static_cast<int64_t>(frames))
        .key("hits")
        .number(int64_t{hits})
        .key("diamonds")
        .number(int64_t{diamonds})
        .key("score")
        .number(int64_t{score})
        .key("cleared")
        .boolean(cleared)
        .endObject();
    return json.text();
}

}  // namespace orbitra::tools
