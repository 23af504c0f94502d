#pragma once

#include <QString>
#include <iterator>

// The transcribed 16 kHz s16 mono recordings of Debian's pocketsphinx-testdata. The transcripts
// are those of the package (cards.transcription, librivox/transcription) and the words in the
// names of goforward.raw and tidigits/dhd.2934z.raw.
namespace SpeechRecordings {

inline const QString kFolder = QStringLiteral("/usr/share/pocketsphinx/test/data/");

struct Recording {
    const char *path; // under kFolder
    const char *words;
    QString filePath() const { return kFolder + QLatin1String(path); }
};

inline constexpr Recording kAll[] = {
    {"goforward.raw", "go forward ten meters"},
    {"tidigits/dhd.2934z.raw", "two nine three four zero"},
    {"cards/001.wav", "ten of clubs"},
    {"cards/002.wav", "four queen of clubs"},
    {"cards/003.wav", "seven of clubs"},
    {"cards/004.wav", "five five"},
    {"cards/005.wav", "eight of spades four of clubs seven of hearts"},
    {"librivox/sense_and_sensibility_01_austen_64kb-0870.wav",
     "and mister john dashwood had then leisure to consider how much there might be prudently in his power "
     "to do for them"},
    {"librivox/sense_and_sensibility_01_austen_64kb-0880.wav", "he was not an ill disposed young man"},
    {"librivox/sense_and_sensibility_01_austen_64kb-0890.wav",
     "unless to be rather cold hearted and rather selfish is to be ill disposed"},
    {"librivox/sense_and_sensibility_01_austen_64kb-0920.wav",
     "had he married a more a amiable woman he might have been made still more respectable than he was"},
    {"librivox/sense_and_sensibility_01_austen_64kb-0930.wav",
     "he might even have been made amiable himself"},
};

} // namespace SpeechRecordings
