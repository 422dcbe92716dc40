/*
 * Builds the state report as JSON and writes it as indented text with a final newline.
 */
#include "platform/runner/StateWriter.h"

#include "platform/core/Log.h"
#include "platform/files/FileSystem.h"

namespace platform {

nlohmann::json StateWriter::compose(const nlohmann::json& gameReport, int64_t frame)
{
    nlohmann::json state = nlohmann::json::object();
    if (gameReport.is_object())
        state = gameReport;
    else
        log("state: the game's report is not an object, left out");
    // Set after the copy, so it replaces a "frame" of the game's own; a report that is an array
    // gives just the frame.
    state["frame"] = frame;
    return state;
}

bool StateWriter::write(const std::string& path, const nlohmann::json& gameReport, int64_t frame)
{
    const std::string text = compose(gameReport, frame).dump(2) + "\n";
    return writeFileAtomic(path, text);
}

}  // namespace platform
