#pragma once

// Which word entries of the morphology are proper names. The data directory says so in the
// part-of-speech lines ("существительное, фамилия"); the loader keeps only the part codes, so the
// lines are read again here.

#include <QString>

#include <vector>

class QVR_Word_Info;

namespace qvr::cli {

// One flag per word entry of morphology: true for names, surnames, patronymics and places. All
// false when the directory's init_parts.list cannot be read or names no proper names.
std::vector<bool> properNameEntries(const QVR_Word_Info& morphology, const QString& dataDirectory);

} // namespace qvr::cli
