/*
 * Builds, steps and tears down one app at a time on a save folder that outlasts it. start()
 * replaces a running app, frames() advances it and gathers its sounds and log lines, and
 * beginAction() empties what was gathered. frames(), collect(), kill() and quit() use the app
 * without a null check, so start() must come first.
 */
#include "platform/headless/headless_session.hpp"

#include "engine/save_store.hpp"

namespace platform::harness {

HeadlessSession::HeadlessSession(const AppOptions& options, std::filesystem::path saveDir,
                                 std::shared_ptr<engine::FileSystem> files)
    : options_(options), saveDir_(std::move(saveDir)), files_(std::move(files)) {
    nextLanguage_ = options.lang.value_or(device_.language);
    setOnline(!options.offline);
}

HeadlessSession::~HeadlessSession() {
    if (running()) kill();
}

bool HeadlessSession::start(const std::string& scene) {
    if (running()) kill();
    device_.language = nextLanguage_;
    app_ = std::make_unique<GameApp>(options_, saveDir_, device_, audio_, nullptr, files_);
    ads_ = std::make_unique<engine::SimulatedAdNetwork>(app_->engine());
    ads_->setMode(adMode_);
    app_->setAds(*ads_);
    // A failed start leaves the app in place, so running() is true and collect() can still reach
    // its engine.
    bool started = app_->start(scene);
    collect();  // why it could not start is in the log
    return started;
}

void HeadlessSession::kill() {
    // Ad work in flight is settled while the engine it posts into still exists; the network is
    // then destroyed before the app for the same reason.
    ads_->sync();
    app_->save().waitIdle();
    ads_.reset();
    app_.reset();
}

void HeadlessSession::quit() {
    app_->quit();
    kill();
}

void HeadlessSession::frames(int count) {
    for (int i = 0; i < count; ++i) {
        ads_->sync();
        engine().frame(kFrameSeconds);
        collect();
        if (afterFrame) afterFrame(engine());
    }
}

void HeadlessSession::beginAction() {
    capture_.clear();
    if (running()) engine().takeSounds();
    sounds_.clear();
    logLines_.clear();
}

void HeadlessSession::collect() {
    for (std::string& s : engine().takeSounds()) sounds_.push_back(std::move(s));
    for (engine::LogLine& l : capture_.takeLines()) logLines_.push_back(std::move(l));
}

void HeadlessSession::setOnline(bool online) {
    device_.reachability = online ? engine::Reachability::ViaLocalAreaNetwork : engine::Reachability::NotReachable;
}

void HeadlessSession::setAdMode(engine::AdMode mode) {
    adMode_ = mode;
    if (ads_) ads_->setMode(mode);
}

}  // namespace platform::harness
