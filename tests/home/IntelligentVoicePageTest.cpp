// The intelligent-voice page: recognition and translation languages, and the typing switches.
#include "HomeFixture.h"
#include "app/MVLanguageManager.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace {
MVLanguageManager &languages() {
    return MVLanguageManager::sharedMVLanguageManager();
}
} // namespace

TEST(IntelligentVoicePage, RecognitionIndexBeyondTheListIsResetWhenFilled) {
    languages().setAudioLanguageIndex(25);
    HomeFixture f;
    f.load();
    EXPECT_EQ(languages().audioLanguageIndex(), 0u);
    EXPECT_EQ(f.find<QComboBox>("languageSetVoiceInputBtn")->currentIndex(), 0);
}
