#pragma once

#include <QString>

namespace scribe {

// The morphology look-up that "Все слова в исходную форму" needs: the first initial form of a
// word (mode 0, one result), or an empty string when the dictionary does not know it. The editor
// adapts the loaded morphology dictionary to this.
class InitialFormLookup {
public:
    virtual ~InitialFormLookup() = default;
    virtual QString initialForm(const QString& word) = 0;
};

} // namespace scribe
