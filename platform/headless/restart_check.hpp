#pragma once
// A kill at any step must cost nothing: after a step of a script, the game is started again
// on a copy of the save folder as it stands (writes already handed to the store finished,
// as the harness's restart has them), beside the run, which then goes on untouched. The
// new start must log no error, keep every progress key the run held and, back in the
// scene the run was in, show one view with a way on from it.
#include <filesystem>
#include <string>

#include "platform/headless/headless_session.hpp"
#include "platform/headless/script.hpp"

namespace platform::harness {

class RestartCheck {
public:
    // startScene: where a restart starts (the title, as for the script's own restart).
    RestartCheck(HeadlessSession& run, std::string startScene);
    ~RestartCheck();
    RestartCheck(const RestartCheck&) = delete;
    RestartCheck& operator=(const RestartCheck&) = delete;

    // After a line of the script: restarts and checks when the line changed the game.
    // Throws StepFailure saying what the restart found.
    void after(const ScriptLine& line);
    int restarts() const { return restarts_; }

private:
    void check();
    void copySaveFolder();

    HeadlessSession& run_;
    std::string startScene_;
    std::filesystem::path copies_;  // a folder of our own for the copied save folder
    int restarts_ = 0;
};

// Lines that change the game: everything but expectations, dumps and the device's settings.
bool changesTheGame(const ScriptLine& line);

}  // namespace platform::harness
