/*
 * Checks that a Device is the global instance only while it lives, that its stores find their
 * values again through the data folder, and that StoreFlusher saves pending preferences when the
 * world is paused or quits.
 */
#include "platform/device/Device.hpp"
#include "platform/device/HeadlessDeviceInfo.hpp"
#include "platform/device/ManualClock.hpp"
#include "platform/save/StoreFlusher.hpp"

#include "engine/objects/World.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>

namespace paw::platform {
namespace {

std::unique_ptr<Device> makeDevice(const std::filesystem::path& dir) {
    return std::make_unique<Device>(DataFolder(dir, dir / "assets"), std::make_unique<ManualClock>(),
                                    std::make_unique<HeadlessDeviceInfo>());
}

TEST(DeviceTest, IsTheInstanceWhileItLives) {
    test::TempFolder temp;
    EXPECT_FALSE(Device::exists());
    {
        auto device = makeDevice(temp.path());
        ASSERT_TRUE(Device::exists());
        EXPECT_EQ(&Device::instance(), device.get());
    }
    EXPECT_FALSE(Device::exists());
}

TEST(DeviceTest, StoresLiveInTheDataFolder) {
    test::TempFolder temp;
    const auto dir = temp.path() / "data";
    {
        auto device = makeDevice(dir);
        EXPECT_EQ(device->database->file(), dir / "save.db");
        device->saveFile->saveInt("Coins", 12);
        device->preferences->setString("Language", "GERMAN");
        // The preferences get an explicit save here; the save file gets none after saveInt.
        device->preferences->save();
    }
    // The first device is gone, so the values can only come from what it left in the folder.
    auto device = makeDevice(dir);
    EXPECT_EQ(device->saveFile->loadInt("Coins"), 12);
    EXPECT_EQ(device->preferences->getString("Language"), "GERMAN");
}

// The flusher on a world with a store over a shared database; a second store reads what was saved.
class StoreFlusherTest : public ::testing::Test {
protected:
    StoreFlusherTest() {
        world.createObject("Services").addComponent<StoreFlusher>(store);
        world.tick(1.0f / 60);
        // Set but not saved, so the database has no such key until the flusher acts.
        store.setInt("Unsaved", 7);
    }
    // Reads through a new store, which cannot see what `store` holds unsaved; -1 means nothing was
    // written.
    int savedValue() { return PreferenceStore(*db).getInt("Unsaved", -1); }

    // The order matters: the store refers to the database and the flusher in the world to the
    // store, so the world is destroyed first and the database last.
    std::unique_ptr<SaveDatabase> db = SaveDatabase::openInMemory();
    PreferenceStore store{*db};
    engine::World world;
};

TEST_F(StoreFlusherTest, GoingToTheBackgroundSaves) {
    world.setPaused(false);
    EXPECT_EQ(savedValue(), -1) << "coming back saves nothing";
    world.setPaused(true);
    EXPECT_EQ(savedValue(), 7);
}

TEST_F(StoreFlusherTest, QuittingSaves) {
    world.quit();
    EXPECT_EQ(savedValue(), 7);
}

} // namespace
} // namespace paw::platform
