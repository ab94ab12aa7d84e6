/*
 * Answers delimiter tests for single UTF-16 units by array lookup, the first call paying for
 * 65,536 calls of isDelimeter.
 */
#include "Delimiters.h"

#include "QVR_TextCore.h"

#include <array>
#include <memory>

namespace scribe {

namespace {

    std::unique_ptr<std::array<bool, 65536>> makeTable()
    {
        auto table = std::make_unique<std::array<bool, 65536>>();
        for (int c = 0; c < 65536; ++c)
            (*table)[c] = isDelimeter(QString(QChar(char16_t(c))));
        return table;
    }

} // namespace

bool isDelimiterChar(char16_t c)
{
    // A function-local static is initialised once, thread-safely.
    static const std::unique_ptr<std::array<bool, 65536>> table = makeTable();
    // A 16-bit unit cannot exceed 65535, so the index needs no check.
    return (*table)[c];
}

} // namespace scribe
