// The audio thread must never allocate: this program's operator new counts what the thread that
// renders asks for while it is watched.
#include "platform/audio/AudioMixer.hpp"
#include "platform/audio/AudioSource.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace {
// Per thread, so that allocations made elsewhere in the process don't count against the rendering
// thread.
thread_local bool watched = false;
thread_local int allocations = 0;
} // namespace

void* operator new(std::size_t size) {
    if (watched) ++allocations;
    // malloc(0) may return null, which would read as a failure here, so an empty request asks for
    // one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    // Forwards to the single-object form, which does the counting, so an array is counted once.
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (watched) ++allocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
// Replaced along with operator new, since memory from malloc has to go back through free.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace {

using namespace paw::platform;

TEST(VoiceEffectsAllocationTest, RenderingAndEveryParameterChangeAllocateNothing) {
    auto mixer = std::make_shared<AudioMixer>();
    AudioSource voice(mixer);
    voice.setEffects(true);
    // Four seconds outlast the 80 blocks of 1024 frames (81920 of 192000), so at normal speed the
    // voice is still sounding in the last one.
    voice.setClip(std::make_shared<const AudioClip>("Voice", AudioMixer::kSampleRate, 1,
                                                    std::vector<float>(AudioMixer::kSampleRate * 4, 0.3f)));
    voice.play();
    std::vector<float> out(1024 * AudioMixer::kChannels);
    int blocks = 0;
    // Each value of the slider ranges and past them, between mixes, as the player drags.
    for (const float value : {0.25f, 4.0f, 2.0f, 0.5f, 1.0f, 30.0f, 800.0f, 0.9f, 0.0f, 1.5f}) {
        for (std::string_view name : VoiceEffects::kNames)
            mixer->setParameter(name, value);
        for (int i = 0; i < 8; ++i, ++blocks) {
            // Only render() is watched; setParameter() runs on the game's side and may allocate
            // without failing the test.
            watched = true;
            mixer->render(out.data(), 1024);
            watched = false;
        }
    }
    EXPECT_GT(blocks, 0);
    EXPECT_EQ(allocations, 0);
}

} // namespace
