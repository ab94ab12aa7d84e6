#pragma once

#include "InitialFormLookup.h"

class QVR_Word_Info;

namespace scribe {

// The loaded morphology dictionary as "Все слова в исходную форму" asks it: mode 0 (initial forms
// only), caller arrays of 10 entries, at most one result.
class WordInfoInitialForms : public InitialFormLookup {
public:
    explicit WordInfoInitialForms(const QVR_Word_Info& dictionary)
        : dictionary_(dictionary)
    {
    }
    QString initialForm(const QString& word) override;

private:
    const QVR_Word_Info& dictionary_;
};

} // namespace scribe
