/*
 * Turns part-of-speech codes and comma-separated grammatical descriptions into Russian display
 * words. Codes index a fixed list of names, while descriptions are matched part by part against a
 * shared label table that also says which of six output slots each short form fills.
 */
#include "QVR_TextCore.h"
#include "QVR_Word_Info.h"

#include <array>

namespace {

// Labels with the same slot (0 to 5) are alternatives, such as the six cases in slot 0.
struct Label {
    QString searched;
    int slot;
    QString shortForm;
};

// The array size must equal the number of rows: a spare row would have an empty searched text,
// which every string contains.
const std::array<Label, 19>& labels()
{
    static const std::array<Label, 19> table = { {
        { QStringLiteral("именительный падеж"), 0, QStringLiteral("именительный") },
        { QStringLiteral("родительный падеж"), 0, QStringLiteral("родительный") },
        { QStringLiteral("дательный падеж"), 0, QStringLiteral("дательный") },
        { QStringLiteral("винительный падеж"), 0, QStringLiteral("винительный") },
        { QStringLiteral("творительный падеж"), 0, QStringLiteral("творительный") },
        { QStringLiteral("предложный падеж"), 0, QStringLiteral("предложный") },
        { QStringLiteral("мужской род"), 1, QStringLiteral("мужской") },
        { QStringLiteral("женский род"), 1, QStringLiteral("женский") },
        { QStringLiteral("средний род"), 1, QStringLiteral("средний") },
        { QStringLiteral("единственное число"), 2, QStringLiteral("единственное") },
        { QStringLiteral("множественное число"), 2, QStringLiteral("множественное") },
        { QStringLiteral("настоящее время"), 3, QStringLiteral("настоящее") },
        { QStringLiteral("прошедшее время"), 3, QStringLiteral("прошедшее") },
        { QStringLiteral("будущее время"), 3, QStringLiteral("будущее") },
        { QStringLiteral("1 лицо"), 4, QStringLiteral("1") },
        { QStringLiteral("2 лицо"), 4, QStringLiteral("2") },
        { QStringLiteral("3 лицо"), 4, QStringLiteral("3") },
        { QStringLiteral("изъявительное наклонение"), 5, QStringLiteral("изъявительное") },
        { QStringLiteral("повелительное наклонение"), 5, QStringLiteral("повелительное") },
    } };
    return table;
}

} // namespace

// Codes start at 1: 1 gives "существительное", 10 gives "предлог", and anything else a null
// string.
QString QVR_Word_Info::PartTranslate(int code)
{
    static const std::array<QString, 10> names = {
        QStringLiteral("существительное"),
        QStringLiteral("прилагательное"),
        QStringLiteral("глагол"),
        QStringLiteral("местоимение"),
        QStringLiteral("союз"),
        QStringLiteral("частица"),
        QStringLiteral("междометие"),
        QStringLiteral("числительное"),
        QStringLiteral("наречие"),
        QStringLiteral("предлог"),
    };
    if (code < 1 || code > 10)
        return QString();
    return names[size_t(code - 1)];
}

// labelSlots must have room for six strings. "женский род,единственное число" sets slot 1 to
// "женский" and slot 2 to "единственное"; the other slots stay null. The result is 0 even for a
// null labelSlots.
int QVR_Word_Info::AddInfoTranslate(const QString& info, QString* labelSlots)
{
    if (!labelSlots)
        return 0;
    for (int k = 0; k < 6; ++k)
        labelSlots[k] = QString();
    QString parts[10];
    const int n = explode(QStringLiteral(","), info, parts, 10);
    for (int i = 0; i < n; ++i) {
        for (const Label& label : labels()) {
            // A substring match tolerates extra text around the label, but is case-sensitive. If
            // two parts share a slot, the later one wins.
            if (parts[i].contains(label.searched)) {
                labelSlots[label.slot] = label.shortForm;
                break;
            }
        }
    }
    return 0;
}
