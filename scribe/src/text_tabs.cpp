/*
 * Keeps the open documents as parallel arrays in tab order and hands out slot numbers. Positions
 * below count are live and the others hold reset values, while slot_used is indexed by slot and
 * marks those that live entries hold. Adding and duplicating take the lowest free slot, and
 * removal gives it back. Moving changes positions only, so an entry keeps its slot.
 */
#include "text_tabs.h"

#include <utility>

namespace qvr::scribe {

TTextTabs::TTextTabs()
{
    slot_used.fill(false);
    for (int i = 0; i < Slots; ++i)
        reset(i);
}

void TTextTabs::reset(int position)
{
    code_page[position] = -1;
    slot[position] = -1;
    saved[position] = false;
    file_name[position].clear();
    read_as[position] = ReadAs::Ansi;
    line_break[position] = LineBreak::Lf;
}

int TTextTabs::lowestFreeSlot() const
{
    for (int s = 0; s < Slots; ++s)
        if (!slot_used[s])
            return s;
    return -1;
}

void TTextTabs::copyEntry(int to, int from)
{
    code_page[to] = code_page[from];
    slot[to] = slot[from];
    saved[to] = saved[from];
    file_name[to] = file_name[from];
    read_as[to] = read_as[from];
    line_break[to] = line_break[from];
}

// Returns the slot, not the position; the new entry sits at count - 1 afterwards.
int TTextTabs::add(const QString& fileName, int codePage, bool isSaved)
{
    if (count >= MaxTabs)
        return -1;
    const int s = lowestFreeSlot();
    if (s < 0)
        return -1;
    slot_used[s] = true;
    reset(count);
    file_name[count] = fileName;
    code_page[count] = codePage;
    slot[count] = s;
    saved[count] = isSaved;
    ++count;
    return s;
}

int TTextTabs::find(const QString& fileName) const
{
    for (int i = 0; i < count; ++i)
        if (file_name[i] == fileName)
            return i;
    return -1;
}

int TTextTabs::remove(int position)
{
    if (!valid(position))
        return -1;
    if (slot[position] >= 0)
        slot_used[slot[position]] = false;
    for (int i = position; i + 1 < count; ++i)
        copyEntry(i, i + 1);
    --count;
    reset(count);
    // When the last entry was removed, this position equals the new count and is no longer valid.
    return position;
}

int TTextTabs::keep_only(int position)
{
    if (count == 0 || !valid(position))
        return -1;
    // Slots are freed before entry 0 is overwritten, or its slot number would be lost.
    for (int i = 0; i < count; ++i)
        if (i != position && slot[i] >= 0)
            slot_used[slot[i]] = false;
    copyEntry(0, position);
    for (int i = 1; i < count; ++i)
        reset(i);
    count = 1;
    return 0;
}

int TTextTabs::duplicate(int position)
{
    if (!valid(position) || count >= MaxTabs)
        return -1;
    const int s = lowestFreeSlot();
    if (s < 0)
        return -1;
    // Works from the end down so that nothing is overwritten before it is copied: with count 3 and
    // position 0, entry 2 goes to 3, then 1 to 2.
    for (int i = count; i > position + 1; --i)
        copyEntry(i, i - 1);
    ++count;
    slot_used[s] = true;
    copyEntry(position + 1, position);
    // The copy brought the original's slot along; two entries must not share one.
    slot[position + 1] = s;
    return s;
}

int TTextTabs::move(int from, int to)
{
    if (!valid(from) || !valid(to))
        return -1;
    // Rotate the entry through the positions between, one swap at a time.
    const int step = from < to ? 1 : -1;
    for (int i = from; i != to; i += step) {
        std::swap(code_page[i], code_page[i + step]);
        std::swap(slot[i], slot[i + step]);
        std::swap(saved[i], saved[i + step]);
        std::swap(file_name[i], file_name[i + step]);
        std::swap(read_as[i], read_as[i + step]);
        std::swap(line_break[i], line_break[i + step]);
    }
    return to;
}

} // namespace qvr::scribe
