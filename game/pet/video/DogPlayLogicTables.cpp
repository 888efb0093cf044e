/*
 * Fills the pet's segment fields from the shared frame table through pointers to members, so one
 * loop serves both breeds. setTimesForPets stores the breed and loads the home segments. loadBreed
 * then works out the frame counts that depend on them. The garden segments load separately in
 * setvideotimesGarden, which goes by the stored breed. The delay getters multiply frame counts by
 * onFrameTime, so they give the current breed's times only after a load.
 */
#include "game/pet/video/DogPlayLogic.hpp"

#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/video/DogVideoSegments.hpp"

#include <array>
#include <utility>

namespace paw {

namespace {

using petvideo::SegmentId;

// Ties a segment to the two members that receive its frames. A pointer to member names no object,
// so the tables can be constexpr and serve whichever pet is passed to loadFields.
struct SegmentFields {
    SegmentId id;
    double DogPlayLogic::*start;
    double DogPlayLogic::*end; // null for a single frame
};

// Members named length receive the segment's end frame, not a duration: for the first breed
// mainloopstartat becomes 6 and mainlooplength 626. The array size must equal the number of rows.
// With fewer rows the spare entries would hold a null start, which loadFields writes through
// without a check.
constexpr std::array<SegmentFields, 32> kBreedFields{{
    {SegmentId::mainloop, &DogPlayLogic::mainloopstartat, &DogPlayLogic::mainlooplength},
    {SegmentId::welcome, &DogPlayLogic::welcomestart, &DogPlayLogic::welcomelength},
    {SegmentId::sit, &DogPlayLogic::sitstartat, &DogPlayLogic::sitlength},
    {SegmentId::touchead, &DogPlayLogic::toucheadstartat, &DogPlayLogic::toucheadlength},
    {SegmentId::touchpoke, &DogPlayLogic::touchpokestartat, &DogPlayLogic::touchpokelength},
    {SegmentId::touchbozanje, &DogPlayLogic::touchbozanjestartat, &DogPlayLogic::touchbozanjelength},
    {SegmentId::touchbozanjeloop, &DogPlayLogic::touchbozanjeloopstart,
     &DogPlayLogic::touchbozanjelooplength},
    {SegmentId::touchbozanjenazaj, &DogPlayLogic::touchbozanjenazajstartat,
     &DogPlayLogic::touchbozanjenazajlength},
    {SegmentId::sleepPause, &DogPlayLogic::sleepPauseTime, nullptr},
    {SegmentId::snack, &DogPlayLogic::snackstartat, &DogPlayLogic::snacklength},
    {SegmentId::showersponge, &DogPlayLogic::showerspongestartat, &DogPlayLogic::showerspongelength},
    {SegmentId::showerspongeloop, &DogPlayLogic::showerspongeloopstartat,
     &DogPlayLogic::showerspongelooplength},
    {SegmentId::showerwater, &DogPlayLogic::showerwaterstartat, &DogPlayLogic::showerwaterlength},
    {SegmentId::showerstrese, &DogPlayLogic::showerstresestartat, &DogPlayLogic::showerstreselength},
    {SegmentId::tooth, &DogPlayLogic::toothstartat, &DogPlayLogic::toothlength},
    {SegmentId::toothloop, &DogPlayLogic::toothloopstartat, &DogPlayLogic::toothlooplength},
    {SegmentId::toothnazaj, &DogPlayLogic::toothnazajstartat, &DogPlayLogic::toothnazajlength},
    {SegmentId::toothnazajPrekin, &DogPlayLogic::toothnazajPrekinstartat,
     &DogPlayLogic::toothnazajPrekinlength},
    {SegmentId::Flea, &DogPlayLogic::Fleastartat, &DogPlayLogic::FleastartLength},
    {SegmentId::Flealoop, &DogPlayLogic::Flealoopstart, &DogPlayLogic::Flealooplength},
    {SegmentId::FleaEnd, &DogPlayLogic::FleaEndStartAt, &DogPlayLogic::FleaEndLength},
    {SegmentId::paw, &DogPlayLogic::pawstartat, &DogPlayLogic::pawlength},
    {SegmentId::roll, &DogPlayLogic::rollstartat, &DogPlayLogic::rolllength},
    {SegmentId::voice, &DogPlayLogic::voicestartat, &DogPlayLogic::voicelength},
    {SegmentId::stand, &DogPlayLogic::standstartat, &DogPlayLogic::standlength},
    {SegmentId::wait, &DogPlayLogic::waitstartat, &DogPlayLogic::waitlength},
    {SegmentId::waitPrekin, &DogPlayLogic::waitPrekinstartat, &DogPlayLogic::waitPrekinlength},
    {SegmentId::water, &DogPlayLogic::waterstartat, &DogPlayLogic::waterlength},
    {SegmentId::food, &DogPlayLogic::foodstartat, &DogPlayLogic::foodlength},
    {SegmentId::bone, &DogPlayLogic::bonestartat, &DogPlayLogic::bonelength},
    {SegmentId::cattoy, &DogPlayLogic::cattoystartat, &DogPlayLogic::cattoylength},
    {SegmentId::willyoubuy, &DogPlayLogic::willyoubuystartat, &DogPlayLogic::willyoubuylength},
}};

// Kept apart from the home table so that loading a breed leaves the garden fields alone.
constexpr std::array<SegmentFields, 9> kGardenFields{{
    {SegmentId::gardenDefault, &DogPlayLogic::defaultstart, &DogPlayLogic::defaultlength},
    {SegmentId::correct, &DogPlayLogic::correctstart, &DogPlayLogic::correctlength},
    {SegmentId::wrong, &DogPlayLogic::wrongstart, &DogPlayLogic::wronglength},
    {SegmentId::cupcenter, &DogPlayLogic::cupcenterstartat, &DogPlayLogic::cupcenterlength},
    {SegmentId::cupleft, &DogPlayLogic::cupleftstartat, &DogPlayLogic::cupleftlength},
    {SegmentId::cupright, &DogPlayLogic::cuprighttstartat, &DogPlayLogic::cuprightlength},
    {SegmentId::mix1, &DogPlayLogic::mixstartat1, &DogPlayLogic::mixlentgh1},
    {SegmentId::mix2, &DogPlayLogic::mixstartat2, &DogPlayLogic::mixlentgh2},
    {SegmentId::mixtodefault, &DogPlayLogic::mixtodefaultstartat, &DogPlayLogic::mixtodefaultlength},
}};

// N is deduced from the table, so the 32-row and the 9-row array share this code.
template <size_t N>
void loadFields(DogPlayLogic& pet, const std::array<SegmentFields, N>& fields, int breedIndex) {
    for (const SegmentFields& f : fields) {
        // The index picks the breed's column and is not range checked: only 0 and 1 exist.
        const petvideo::FramePair frames = petvideo::frames(f.id, breedIndex);
        pet.*f.start = frames.start;
        // sleepPause is a single pose, and both frames of its row are equal (1368 and 1368 for the
        // first breed), so dropping the end loses nothing.
        if (f.end) pet.*f.end = frames.end;
    }
}

// The fields must be loaded first, because the values after them are differences of those fields
// and would otherwise describe the previous breed.
void loadBreed(DogPlayLogic& pet, int breedIndex) {
    loadFields(pet, kBreedFields, breedIndex);
    // End minus start gives the clip's frame count: 1073 - 940 = 133 for the first breed, 1686 -
    // 1555 = 131 for the second.
    pet.welcomeFrames = pet.welcomelength - pet.welcomestart;
    // 4316 - 3913 = 403 frames for the first breed, 3176 - 2696 = 480 for the second.
    pet.foodLengthRaw = static_cast<int>(pet.foodlength - pet.foodstartat);
    pet.snackFrames = static_cast<float>(pet.snacklength - pet.snackstartat);
    // mainDuration and mainFramesStartRemove are static, so all pets share them and the breed
    // loaded last decides their values.
    DogPlayLogic::mainDuration = DogPlayLogic::mainDurations[static_cast<size_t>(breedIndex)];
    DogPlayLogic::mainFramesStartRemove = static_cast<float>(pet.mainloopstartat);
}

} // namespace

void DogPlayLogic::setTimesForPets() {
    // The breed is stored before the choice because setvideotimesGarden compares the same member
    // later. A name that is neither breed gets the first breed's home segments here, but keeps its
    // own name in breed.
    breed = ReturnInfo::getBreed;
    if (breed == petvideo::shibainu)
        definetimesforshibainu();
    else
        definetimesforbordercolli();
}

void DogPlayLogic::definetimesforbordercolli() {
    loadBreed(*this, 0);
}

void DogPlayLogic::definetimesforshibainu() {
    loadBreed(*this, 1);
}

// Needs breed to be set already, as setTimesForPets does. It touches only the nine garden segments
// and recomputes none of the values derived in loadBreed.
void DogPlayLogic::setvideotimesGarden() {
    // Any other breed keeps what the garden fields held.
    if (breed == petvideo::bordercolli)
        loadFields(*this, kGardenFields, 0);
    else if (breed == petvideo::shibainu)
        loadFields(*this, kGardenFields, 1);
}

// At the video's 1001/24000 s a frame, the first breed's 133 frames come to about 5.5 s.
float DogPlayLogic::getWelcomeStartDelay() const {
    return static_cast<float>(welcomeFrames) * static_cast<float>(onFrameTime);
}

float DogPlayLogic::getFoodLenghtDelay() const {
    return static_cast<float>(foodLengthRaw) * static_cast<float>(onFrameTime);
}

// Covers only the clip that leads into the brushing, not the loop after it: 1936 - 1867 = 69
// frames for the first breed. It is worked out from the fields on each call, so it needs no cached
// count.
float DogPlayLogic::returnToothDelay() const {
    return static_cast<float>(toothlength - toothstartat) * static_cast<float>(onFrameTime);
}

} // namespace paw
