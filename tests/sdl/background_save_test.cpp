// Going to the background: the save runs on the main thread while the system's thread
// that announced it waits, so it is done before the app is suspended.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/sdl/background_save.hpp"

namespace {

class BackgroundSaveTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
    void TearDown() override {
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }
    static void pushWillEnterBackground() {
        SDL_Event e{};
        e.type = SDL_APP_WILLENTERBACKGROUND;
        SDL_PushEvent(&e);
    }
};

}  // namespace

TEST_F(BackgroundSaveTest, AnotherThreadsAnnouncementWaitsForTheMainThreadsSave) {
    std::atomic<int> saves{0};
    platform::BackgroundSave gate([&] { ++saves; });
    std::atomic<bool> returned{false};
    int savesWhenReturned = -1;
    std::thread system([&] {
        pushWillEnterBackground();
        savesWhenReturned = saves;
        returned = true;
    });
    // The main loop keeps serving until the announcement returns.
    while (!returned) {
        gate.service();
        std::this_thread::yield();
    }
    system.join();
    EXPECT_EQ(savesWhenReturned, 1);
    gate.service();
    EXPECT_EQ(saves, 1);  // one request, one save
}

TEST_F(BackgroundSaveTest, OnTheMainThreadTheEventIsLeftToTheMainLoop) {
    int saves = 0;
    platform::BackgroundSave gate([&] { ++saves; });
    pushWillEnterBackground();  // would deadlock if the watch waited here
    gate.service();
    EXPECT_EQ(saves, 0);
    SDL_Event e;
    ASSERT_EQ(SDL_PollEvent(&e), 1);
    EXPECT_EQ(e.type, SDL_APP_WILLENTERBACKGROUND);
}
