// A program that links QVR_Lexicon finds the C export get_file_name in the library and gets the
// same answers as the frame's own copy, which is why such programs do not define a second one.

#include "QVR_TextCore.h"
#include "frame/Paths.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

TEST(LexiconExport, ProgramsLinkingTheLibraryResolveItsGetFileName)
{
    using Fn = QString (*)(const QString&);
    void* symbol = dlsym(RTLD_DEFAULT, "get_file_name");
    ASSERT_NE(symbol, nullptr);
    Dl_info info;
    ASSERT_NE(dladdr(symbol, &info), 0);
    EXPECT_NE(QString::fromLocal8Bit(info.dli_fname).indexOf(QStringLiteral("QVR_Lexicon")), -1) << info.dli_fname;

    const auto exported = reinterpret_cast<Fn>(symbol);
    for (const char* path : { "C:\\dir\\file.txt", "dir/sub/file", "file", "C:\\dir\\", "", "a/b\\c", "/" }) {
        const QString p = QString::fromUtf8(path);
        EXPECT_EQ(exported(p), Frame::get_file_name(p)) << path;
        EXPECT_EQ(get_file_name(p), Frame::get_file_name(p)) << path;
    }
}
