// Opening, saving and re-encoding real files through the window.

#include "editor_fixture.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "QVR_StringList.h"

using namespace qvr::scribe;

namespace {

struct Golden {
    const char* file;
    int codePage;
    const char* status;
};

const Golden golden[] = {
    { "text.cp1251.txt", 1, "Windows-1251" },
    { "text.cp866.txt", 2, "OEM 866" },
    { "text.mac.txt", 3, "Macintosh" },
    { "text.iso88595.txt", 4, "ISO 8859-5" },
    { "text.koi8r.txt", 5, "KOI8-R" },
    { "text.utf16le.txt", 1200, "UCS-2 Little Endian" },
    { "text.utf16be.txt", 1201, "UCS-2 Big Endian" },
    { "text.utf8bom.txt", 65001, "UTF-8" },
    { "text.utf8.txt", -65001, "UTF-8 (без BOM)" },
};

QString goldenText() { return toLf(QString::fromUtf8(goldenBytes("text.utf8.txt"))); }

} // namespace

TEST_F(EditorTest, GoldenFilesOpenDetectedAndSaveBackIdentically)
{
    for (const Golden& g : golden) {
        SCOPED_TRACE(g.file);
        const QString f = write(QString::fromLatin1(g.file), goldenBytes(g.file));
        editor->OpenFiles({ f });
        const int tab = current();
        EXPECT_EQ(tabs().code_page[size_t(tab)], g.codePage);
        EXPECT_EQ(editor->currentText(), goldenText());
        EXPECT_EQ(status(6), QString::fromUtf8(g.status));
        EXPECT_TRUE(tabs().saved[size_t(tab)]);

        const QString copy = path(QStringLiteral("copy-") + QString::fromLatin1(g.file));
        saveAs(copy);
        EXPECT_EQ(read(copy), goldenBytes(g.file));
        EXPECT_EQ(caption(tab), QStringLiteral("copy-") + QString::fromLatin1(g.file) + QStringLiteral("     "));
        EXPECT_TRUE(tabs().saved[size_t(tab)]);
    }
    EXPECT_TRUE(log.messages.empty());
}

TEST_F(EditorTest, Koi8rSaveLosesOnlyBytesOutsideTheLetters)
{
    // 0x80–0xA2 are kept as Windows-1251 signs on reading and become spaces on writing; the
    // letters and ASCII come back as they were.
    const QByteArray koi = goldenBytes("text.koi8r.txt");
    const QString f = write(QStringLiteral("k.txt"), koi + QByteArray::fromHex("9a80a3b3"));
    editor->OpenFiles({ f });
    ASSERT_EQ(tabs().code_page[1], 5);
    editor->SaveClick();
    EXPECT_EQ(read(f), koi + QByteArray::fromHex("2020a3b3"));
}

TEST_F(EditorTest, WithoutAutoDetectionAnEightBitFileIsWindows1251)
{
    editor->action("AutoDetect")->trigger();
    ASSERT_FALSE(editor->action("AutoDetect")->isChecked());
    const QString f = write(QStringLiteral("k.txt"), goldenBytes("text.koi8r.txt"));
    editor->OpenFiles({ f });
    EXPECT_EQ(tabs().code_page[1], 1);
    EXPECT_EQ(editor->currentText(), toLf(qvr::decodeWindows1251(goldenBytes("text.koi8r.txt"))));

    // "Кодировать в ANSI" → "KOI8-R" reinterprets the same bytes.
    editor->action("EncodeKoi8r")->trigger();
    EXPECT_EQ(editor->currentText(), goldenText());
    EXPECT_EQ(tabs().code_page[1], 5);
    EXPECT_EQ(status(6), QStringLiteral("KOI8-R"));
    EXPECT_TRUE(editor->action("EncodeKoi8r")->isChecked());
    EXPECT_TRUE(editor->action("EncodeAnsi")->isChecked());
    EXPECT_FALSE(tabs().saved[1]);
    // Back to Windows-1251: the KOI8-R bytes are restored and read as they are.
    editor->action("EncodeWin1251")->trigger();
    EXPECT_EQ(editor->currentText(), toLf(qvr::decodeWindows1251(goldenBytes("text.koi8r.txt"))));
    EXPECT_EQ(status(6), QStringLiteral("Windows-1251"));

    // "Определить" finds KOI8-R again.
    editor->action("N48")->trigger();
    EXPECT_EQ(tabs().code_page[1], 5);
    EXPECT_EQ(editor->currentText(), goldenText());
}

TEST_F(EditorTest, ConvertToEightBitKeepsTheTextAndSavesThatPage)
{
    const struct {
        const char* item;
        int codePage;
        const char* expected;
    } cases[] = {
        { "ConvertKoi8r", 5, "text.koi8r.txt" },
        { "ConvertOem866", 2, "text.cp866.txt" },
        { "ConvertIso88595", 4, "text.iso88595.txt" },
        { "ConvertMac", 3, "text.mac.txt" },
        { "ConvertWin1251", 1, "text.cp1251.txt" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        const QString f = write(QStringLiteral("w.txt"), goldenBytes("text.utf8bom.txt"));
        editor->OpenFiles({ f });
        const int tab = current();
        editor->action(c.item)->trigger();
        EXPECT_EQ(editor->currentText(), goldenText());
        EXPECT_EQ(tabs().code_page[size_t(tab)], c.codePage);
        // The text did not change, so the document still counts as saved.
        EXPECT_TRUE(tabs().saved[size_t(tab)]);
        editor->SaveClick();
        EXPECT_EQ(read(f), goldenBytes(c.expected));
        editor->CloseClick();
    }
}

TEST_F(EditorTest, ConvertToUnicodeSavesThatEncoding)
{
    const struct {
        const char* item;
        int codePage;
        const char* expected;
    } cases[] = {
        { "UTF82", 65001, "text.utf8bom.txt" },
        { "UTF8BOM2", -65001, "text.utf8.txt" },
        { "UCSBigEndian1", 1201, "text.utf16be.txt" },
        { "UCSLittleEndian1", 1200, "text.utf16le.txt" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        const QString f = write(QStringLiteral("k.txt"), goldenBytes("text.koi8r.txt"));
        editor->OpenFiles({ f });
        const int tab = current();
        editor->action(c.item)->trigger();
        EXPECT_EQ(tabs().code_page[size_t(tab)], c.codePage);
        EXPECT_FALSE(tabs().saved[size_t(tab)]);
        EXPECT_EQ(editor->currentText(), goldenText());
        editor->SaveClick();
        EXPECT_EQ(read(f), goldenBytes(c.expected));
        log.answer = true;
        editor->CloseClick();
    }
}

TEST_F(EditorTest, ConvertToAnsiLosesWhatWindows1251CannotHold)
{
    type(QStringLiteral("Ωмега"));
    editor->ANSI2Click();
    EXPECT_EQ(editor->currentText(), QStringLiteral("?мега"));
    EXPECT_EQ(tabs().code_page[0], 1251);
    EXPECT_EQ(status(6), QString());
    EXPECT_TRUE(editor->action("EncodeAnsi")->isChecked());
}

TEST_F(EditorTest, EncodeAsUtf8ReinterpretsTheBytesOfTheFile)
{
    // Mostly Latin: too few "Р"/"С" to be taken for UTF-8 on opening.
    // An even byte count, so that the UTF-16 reading below pairs every byte.
    const QByteArray bytes = QByteArray("Hello, world! This is mostly ASCII text, and a word:  ") + "мир";
    ASSERT_EQ(bytes.size() % 2, 0);
    const QString f = write(QStringLiteral("u.txt"), bytes);
    // Read as plain Windows-1251, which keeps every byte for the reinterpretation.
    editor->action("AutoDetect")->trigger();
    editor->OpenFiles({ f });
    ASSERT_NE(tabs().code_page[1], -65001);
    const int before = tabs().code_page[1];
    editor->action("UTF8BOM1")->trigger();
    EXPECT_EQ(editor->currentText(), QString::fromUtf8(bytes));
    EXPECT_EQ(tabs().code_page[1], -65001);
    EXPECT_TRUE(editor->action("UTF8BOM1")->isChecked());
    EXPECT_FALSE(tabs().saved[1]);
    editor->SaveClick();
    EXPECT_EQ(read(f), bytes) << "opened as page " << before;

    // Reading the UTF-8 bytes as UTF-16 and back as UTF-8 restores the text.
    editor->action("UCSLittleEndian")->trigger();
    EXPECT_NE(editor->currentText(), QString::fromUtf8(bytes));
    editor->action("UTF81")->trigger();
    EXPECT_EQ(editor->currentText(), QString::fromUtf8(bytes));
    EXPECT_EQ(status(6), QStringLiteral("UTF-8"));
}

TEST_F(EditorTest, EncodeCommandsDoNothingDuringBulkWork)
{
    const QString f = write(QStringLiteral("k.txt"), goldenBytes("text.koi8r.txt"));
    editor->action("AutoDetect")->trigger();
    editor->OpenFiles({ f });
    const QString before = editor->currentText();
    // The handler is reached through the tab strip while a bulk command runs: emulate by calling
    // it from inside a bulk operation's change signal.
    bool called = false;
    QObject::connect(editor->memo(tabs().slot[1]), &QPlainTextEdit::textChanged, editor.get(), [&] {
        if (editor->bulk() && !called) {
            called = true;
            editor->ANSI3Click(5);
        }
    });
    editor->ReloadClick();
    EXPECT_TRUE(called);
    EXPECT_EQ(editor->currentText(), before);
    EXPECT_EQ(tabs().code_page[1], 1);
}

TEST_F(EditorTest, FilesKeepTheirLineBreakStyle)
{
    const struct {
        const char* name;
        QByteArray bytes;
        const char* size;
    } cases[] = {
        { "crlf.txt", "\xc0\xe1\r\n\xe2\xe3\r\nend", "Размер: 11" },
        { "lf.txt", "\xc0\xe1\n\xe2\xe3\nend", "Размер: 11" },
        { "cr.txt", "\xc0\xe1\r\xe2\xe3\rend", "Размер: 11" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString f = write(QString::fromLatin1(c.name), c.bytes);
        editor->OpenFiles({ f });
        EXPECT_EQ(editor->currentText(), QStringLiteral("Аб\nвг\nend"));
        EXPECT_EQ(status(1), QString::fromUtf8(c.size)) << "sizes count CR LF whatever the file uses";
        editor->currentMemo()->moveCursor(QTextCursor::End);
        type(QStringLiteral("!"));
        editor->SaveClick();
        EXPECT_EQ(read(f), c.bytes + "!");
    }
    // A new document is written with LF.
    editor->NewClick();
    type(QStringLiteral("a"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(editor->currentMemo(), &enter);
    type(QStringLiteral("b"));
    saveAs(path(QStringLiteral("new.txt")));
    EXPECT_EQ(read(path(QStringLiteral("new.txt"))),
        QByteArray("\xEF\xBB\xBF"
                   "a\nb"));
}

TEST_F(EditorTest, AFailedSaveKeepsTheOldFileAndTheDocument)
{
    const QString f = write(QStringLiteral("keep.txt"), "old content");
    editor->OpenFiles({ f });
    type(QStringLiteral("new "));

    // A directory chosen as the file.
    const QString folder = path(QStringLiteral("folder"));
    ASSERT_TRUE(QDir().mkpath(folder));
    saveAs(folder);
    ASSERT_EQ(log.count(QStringLiteral("error")), 1);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_FALSE(tabs().saved[1]);
    EXPECT_EQ(tabs().file_name[1], f) << "the document still belongs to its own file";
    EXPECT_EQ(caption(1), QStringLiteral("keep.txt     "));

    // A path below a regular file cannot be created.
    saveAs(f + QStringLiteral("/inside.txt"));
    EXPECT_EQ(log.count(QStringLiteral("error")), 2);
    EXPECT_EQ(read(f), QByteArray("old content"));
    EXPECT_FALSE(tabs().saved[1]);
    EXPECT_EQ(editor->currentText(), QStringLiteral("new old content"));
    EXPECT_FALSE(log.messages.back().text.isEmpty());

    // Saving where it can works and leaves no temporary file behind.
    saveAs(f);
    EXPECT_EQ(read(f), QByteArray("new old content"));
    EXPECT_TRUE(tabs().saved[1]);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("keep.txt") });
}

TEST_F(EditorTest, AnUnreadableChoiceShowsAnErrorAndAddsNoTab)
{
    const QString folder = path(QStringLiteral("folder.txt"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString good = write(QStringLiteral("good.txt"), "ok");
    editor->OpenFiles({ folder, good });
    ASSERT_EQ(log.count(QStringLiteral("error")), 1);
    EXPECT_TRUE(log.messages[0].text.contains(QStringLiteral("папка")));
    // The command stops at the failing file; no entry is left that could overwrite it later.
    EXPECT_EQ(tabs().count, 1);
    EXPECT_EQ(strip()->count(), 1);
    EXPECT_EQ(current(), 0);
    EXPECT_TRUE(editor->currentMemo()->isVisible());
}

TEST_F(EditorTest, APipeIsRefusedAndNeitherBlocksNorBecomesADocument)
{
    const QString pipe = path(QStringLiteral("pipe.txt"));
    const QByteArray native = QFile::encodeName(pipe);
    ASSERT_EQ(mkfifo(native.constData(), 0644), 0);
    // Were the editor to read the pipe, this writer would hand it a text and the end of input.
    std::thread writer([native] {
        const int fd = ::open(native.constData(), O_WRONLY);
        if (fd >= 0) {
            const char text[] = "from the pipe";
            (void)!::write(fd, text, sizeof text - 1);
            ::close(fd);
        }
    });
    editor->OpenFiles({ pipe });
    // Releases the writer when the editor never opened the pipe.
    const int reader = ::open(native.constData(), O_RDONLY | O_NONBLOCK);
    writer.join();
    if (reader >= 0)
        ::close(reader);

    ASSERT_EQ(log.count(QStringLiteral("error")), 1);
    EXPECT_TRUE(log.messages[0].text.contains(QStringLiteral("не обычный файл")));
    EXPECT_EQ(tabs().count, 1);
    EXPECT_EQ(strip()->count(), 1);

    // A file replaced by a pipe after opening is not read on reload either; the document stays.
    const QString f = write(QStringLiteral("later.txt"), "kept");
    editor->OpenFiles({ f });
    ASSERT_TRUE(QFile::remove(f));
    ASSERT_EQ(mkfifo(QFile::encodeName(f).constData(), 0644), 0);
    editor->ReloadClick();
    EXPECT_EQ(log.count(QStringLiteral("error")), 2);
    EXPECT_EQ(editor->currentText(), QStringLiteral("kept"));
}

TEST_F(EditorTest, BinaryFilesOpenAndEveryByteSurvives)
{
    // Every byte but the line breaks, with autodetection off so that the lossless page is used.
    QByteArray all;
    for (int b = 1; b < 256; ++b)
        if (b != '\r' && b != '\n')
            all.append(char(b));
    editor->action("AutoDetect")->trigger();
    const QString f = write(QStringLiteral("all.bin"), all);
    editor->OpenFiles({ f });
    ASSERT_EQ(tabs().code_page[1], 1);
    editor->currentMemo()->moveCursor(QTextCursor::End);
    type(QStringLiteral("x"));
    editor->SaveClick();
    EXPECT_EQ(read(f), all + "x");

    // Random bytes with NULs: opening must not crash, the status bar still works.
    QByteArray noise(64 * 1024, Qt::Uninitialized);
    QRandomGenerator gen(42);
    for (char& c : noise)
        c = char(gen.bounded(256));
    editor->action("AutoDetect")->trigger();
    editor->OpenFiles({ write(QStringLiteral("noise.bin"), noise) });
    EXPECT_EQ(tabs().count, 3);
    EXPECT_TRUE(status(1).startsWith(QStringLiteral("Размер: ")));
}

TEST_F(EditorTest, AFileThatOnlyLooksLikeUtf8KeepsEveryByte)
{
    // UTF-8 Russian with a Windows-1251 word appended, as a concatenation leaves it.
    const QByteArray mixed = "\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82 \xd0\xbc\xd0\xb8\xd1\x80\r\n"
                             "\xcf\xf0\xe8\xe2\xe5\xf2\r\n";
    const QString f = write(QStringLiteral("mixed.txt"), mixed);
    editor->OpenFiles({ f });
    EXPECT_EQ(tabs().code_page[1], 1);
    EXPECT_EQ(status(6), QStringLiteral("Windows-1251"));
    editor->currentMemo()->moveCursor(QTextCursor::Start);
    type(QStringLiteral("x"));
    editor->SaveClick();
    EXPECT_EQ(read(f), "x" + mixed) << "no byte of the file is replaced";

    // Valid UTF-8 without a mark is still recognised.
    const QByteArray valid = "\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82 \xd0\xbc\xd0\xb8\xd1\x80";
    editor->OpenFiles({ write(QStringLiteral("valid.txt"), valid) });
    EXPECT_EQ(tabs().code_page[2], CodePageUtf8NoMark);
    EXPECT_EQ(editor->currentText(), QStringLiteral("Привет мир"));
}

TEST_F(EditorTest, ABigFileIsShownAtOnceAndLoadsWhole)
{
    QByteArray bytes;
    for (int i = 0; bytes.size() < 3 * 1024 * 1024; ++i)
        bytes += "\xd1\xf2\xf0\xee\xea\xe0 " + QByteArray::number(i) + "\r\n";
    const QString f = write(QStringLiteral("big.txt"), bytes);
    const QString expected = toLf(qvr::decodeWindows1251(bytes));
    editor->action("AutoDetect")->trigger();
    editor->OpenFiles({ f });
    QPlainTextEdit* m = editor->currentMemo();
    // The first part is there at once; the rest follows from the event loop.
    const int shown = m->document()->characterCount() - 1;
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, expected.size());
    EXPECT_TRUE(m->toPlainText().startsWith(QStringLiteral("Строка 0\nСтрока 1\n")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m->document()->characterCount() - 1 == expected.size(); }, 20000));
    EXPECT_TRUE(tabs().saved[1]) << "loading is no edit";
    EXPECT_EQ(m->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n'), expected);
    type(QStringLiteral("Ж"));
    EXPECT_FALSE(tabs().saved[1]);
    EXPECT_TRUE(m->document()->isUndoAvailable());
    editor->UndoClick();
    editor->SaveClick();
    EXPECT_EQ(read(f), bytes);
}

TEST_F(EditorTest, SavingABigFileBeforeItHasLoadedWritesItWhole)
{
    QByteArray bytes;
    for (int i = 0; bytes.size() < 2 * 1024 * 1024; ++i)
        bytes += "line " + QByteArray::number(i) + "\n";
    const QString f = write(QStringLiteral("big.txt"), bytes);
    editor->OpenFiles({ f });
    ASSERT_LT(editor->currentMemo()->document()->characterCount(), bytes.size());
    const QString copy = path(QStringLiteral("copy.txt"));
    saveAs(copy);
    EXPECT_EQ(read(copy), bytes);
    // A duplicate made early holds everything too.
    editor->ReloadClick();
    editor->DuplicateClick();
    strip()->setCurrentIndex(current() + 1);
    EXPECT_EQ(editor->currentText().size(), bytes.size());
}
