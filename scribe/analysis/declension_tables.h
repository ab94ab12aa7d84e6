#pragma once

// The declension and conjugation tables of a word or short phrase, laid out as the window shows
// them (row 0 and the leading columns are the fixed texts).

#include <QString>
#include <array>

class QVR_Word_Info;

namespace qvr::analysis {

struct DeclensionTables {
    static constexpr int kDeclensionRows = 7, kDeclensionColumns = 5;
    static constexpr int kConjugationRows = 9, kConjugationColumns = 7;

    DeclensionTables();

    std::array<std::array<QString, kDeclensionColumns>, kDeclensionRows> declension;
    std::array<std::array<QString, kConjugationColumns>, kConjugationRows> conjugation;

    // Empties the cells a fill writes; the fixed texts stay.
    void clearForms();
};

// Fills both tables from the forms of each of the first 10 blank-separated words, as written in
// the declension window. Returns the page to show (0 declension, 1 conjugation) or -1 when no
// word decided it.
int fillDeclensionTables(const QVR_Word_Info& morphology, const QString& text, DeclensionTables& tables);

} // namespace qvr::analysis
