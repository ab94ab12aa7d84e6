#pragma once

// The check items of the visualiser's "Настройки" menu, taken as a snapshot when a run starts so
// that the worker never reads a widget.

namespace Visual {

enum class SizeMode {
    BiggerWhenFrequent, // "Чем выше частота слова, тем больше шрифт"
    SmallerWhenFrequent, // "Чем выше частота слова, тем меньше шрифт"
    Same, // "Все слова одного размера"
};

struct Options {
    bool removeLineBreaks = true;
    bool partsOfSpeech = true;
    bool topics = true;
    bool links = true;
    bool sounds = true;
    bool pictures = true;
    bool zoom = true;
    SizeMode sizes = SizeMode::Same;
    bool abbreviationTips = true;
    bool englishToRussianTips = false; // tooltips for English words
    bool russianToEnglishTips = false; // tooltips for Russian words
    int columns = 3; // 1..5
};

} // namespace Visual
