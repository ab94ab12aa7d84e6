/*
 * Pins down how QVR_Word_Info names part-of-speech codes and how it sorts a comma-separated
 * grammatical description into six label slots. The slot cases form a parameterized test, each
 * pairing one description with the exact content expected in the slots.
 */
#include "QVR_Word_Info.h"
#include "fixtures.h"

#include <gtest/gtest.h>

TEST(PartTranslate, NamesTheTenCodes)
{
    // The position in the array is the code; code 0 has an empty label.
    const char* labels[] = { "", "существительное", "прилагательное", "глагол", "местоимение", "союз", "частица",
        "междометие", "числительное", "наречие", "предлог" };
    for (int code = 0; code <= 10; ++code) {
        EXPECT_EQ(QVR_Word_Info::PartTranslate(code), S(labels[code])) << code;
    }
    // Codes just outside 0 to 10 give an empty string too.
    EXPECT_EQ(QVR_Word_Info::PartTranslate(11), QString());
    EXPECT_EQ(QVR_Word_Info::PartTranslate(-1), QString());
}

// One description and its six expected slots, where "" means that the slot must end up empty.
struct LabelCase {
    const char* info;
    // case, gender, number, tense, person, mood
    const char* labelSlots[6];
};

class AddInfoTranslate : public testing::TestWithParam<LabelCase> { };

TEST_P(AddInfoTranslate, SortsLabelsIntoSlots)
{
    QString labelSlots[6];
    // The slots start with old text, so an expected "" passes only if the call clears the slots it
    // does not fill.
    for (QString& s : labelSlots)
        s = QStringLiteral("old");
    EXPECT_EQ(QVR_Word_Info::AddInfoTranslate(S(GetParam().info), labelSlots), 0);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(labelSlots[k], S(GetParam().labelSlots[k])) << "slot " << k;
    }
}

// A slot keeps the label without its category noun: "3 лицо" puts "3" in slot 4, and "настоящее
// время" puts "настоящее" in slot 3.
INSTANTIATE_TEST_SUITE_P(Descriptions, AddInfoTranslate,
    testing::Values(
        LabelCase { "дательный падеж, единственное число", { "дательный", "", "единственное", "", "", "" } },
        LabelCase { "3 лицо, единственное число, настоящее время, изъявительное наклонение",
            { "", "", "единственное", "настоящее", "3", "изъявительное" } },
        LabelCase { "", { "", "", "", "", "", "" } },
        LabelCase { "прилагательное, творительный падеж, множественное число, средний род",
            { "творительный", "средний", "множественное", "", "", "" } },
        LabelCase { "глагол, 2 лицо, повелительное наклонение, прошедшее время, женский род",
            { "", "женский", "", "прошедшее", "2", "повелительное" } },
        // A later part overwrites an earlier one in the same slot; unknown parts are ignored.
        LabelCase { "родительный падеж,предложный падеж, нечто", { "предложный", "", "", "", "", "" } },
        // Only the first ten parts are looked at.
        LabelCase { "а, б, в, г, д, е, ж, з, и, к, именительный падеж", { "", "", "", "", "", "" } },
        LabelCase { "1 лицо, будущее время, мужской род, винительный падеж, именительный падеж",
            { "именительный", "мужской", "", "будущее", "1", "" } }));

// With no slots to fill the call still returns 0, the same result as in the cases above.
TEST(AddInfoTranslateNull, NoSlotsIsHarmless) { EXPECT_EQ(QVR_Word_Info::AddInfoTranslate(S("1 лицо"), nullptr), 0); }
