#pragma once

#include "WorkText.h"

#include <QString>

namespace scribe {

// What the find, replace and clean-up windows need of the current document. Texts and offsets
// are those of the CR LF form.
class DocumentAccess {
public:
    virtual ~DocumentAccess() = default;
    virtual QString documentText() = 0;
    virtual Selection documentSelection() = 0;
    // Selects and gives the document the keyboard focus.
    virtual void selectInDocument(Selection selection) = 0;
    // One undoable step.
    virtual void applyToDocument(const DocumentEdit& edit) = 0;
};

} // namespace scribe
