#pragma once

#include "document_io.h"

#include <QString>

#include <array>

namespace qvr::scribe {

// The editor's document registry: one entry per tab, in tab order, and which of the text-control
// slots each entry shows. One slot always stays spare.
struct TTextTabs {
    static constexpr int Slots = 100;
    static constexpr int MaxTabs = Slots - 1;

    int count = 0;
    std::array<int, Slots> code_page;
    std::array<int, Slots> slot;
    std::array<bool, Slots> slot_used; // indexed by slot
    std::array<bool, Slots> saved;
    std::array<QString, Slots> file_name;
    // How the file was last decoded and which line break it uses: both travel with the entry so
    // that a save writes the file back the way it came.
    std::array<ReadAs, Slots> read_as;
    std::array<LineBreak, Slots> line_break;

    TTextTabs();

    // Each returns -1 on failure.
    int add(const QString& fileName, int codePage, bool isSaved);
    int find(const QString& fileName) const;
    int remove(int position);
    int keep_only(int position);
    int duplicate(int position);
    int move(int from, int to);

private:
    void reset(int position);
    int lowestFreeSlot() const;
    void copyEntry(int to, int from);
    bool valid(int position) const { return position >= 0 && position < count; }
};

} // namespace qvr::scribe
