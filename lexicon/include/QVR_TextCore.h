#pragma once

// The text functions of QVR_Lexicon: character classes, field helpers, words, letter case,
// sentences and syllables. All positions exposed are 1-based, field indices 0-based; every
// comparison is ordinal over UTF-16 code units. None of these functions keeps state, shows a
// message or throws; they are safe to call from any thread.

#include "qvr_export.h"

#include <QString>
#include <QStringList>

// ---- Character classes and word types ----

// Only the first character of s counts; above U+00FF it is a delimiter only when s is exactly one
// of “ ” … —.
QVR_C_API bool isDelimeter(const QString& s);
// s compared as a whole against "0" and "9": "12" is true, "90" is false.
QVR_C_API bool isDigit(const QString& s);
// "-", "=" (hyphen + line break), "n" (whitespace with a line break), " " (other whitespace or
// empty), "" (anything else).
QVR_C_API QString getDelimType(const QString& gap);
// "num", "cyr", "lat" or "".
QVR_C_API QString getWordType(const QString& word);
// -1 empty, 1 Russian, 2 Latin, 3 both, 4 digits, 5 digits with number punctuation, 0 other.
QVR_C_API int GetWordLang(const QString& word);

// ---- String fields and lists ----

// items must hold max slots; slots past the returned count are left untouched. max < 1 writes
// nothing and returns 0.
QVR_C_API int explode(const QString& delimiter, const QString& text, QString* items, int max);
QVR_C_API QString implode(const QString& glue, const QString* items, int from, int to);
QVR_C_API QString getFieldFromString(int index, const QString& text, const QString& delimiter);
QVR_C_API QString getEndFieldsFromString(int index, const QString& text, const QString& delimiter);
// starts must hold max entries; with max == 1 only starts[0] is written, with max < 1 nothing.
QVR_C_API int getFieldsFromString(const QString& text, const QString& delimiter, int* starts, int max);

QVR_C_API QString str_replace(const QString& search, const QString& replacement, const QString& subject);
QVR_C_API QString removeDoubleSpaces(const QString& s);
QVR_C_API QString TrimInside(const QString& s);
QVR_C_API QString changeDelimeters(const QString& s);
QVR_C_API QString makeSimpleString(const QString& s);
QVR_C_API QString removeSpecialChars(const QString& s);

// 1 / -1 at the first differing unit, 0 when equal, 2 when one is a proper prefix of the other.
// length_a is accepted for compatibility and ignored.
QVR_C_API int CompareStrings(const QString& a, int length_a, const QString& b);
// Iterative Hoare quicksort into ascending ordinal order.
QVR_C_API void qSortI(QString* items, int count);

// One full path per line, each followed by CR LF; files of a directory (sorted by name, hidden
// entries skipped) come before its subdirectories. The mask is a wildcard matched without regard
// to case; "*.*" matches every name, with or without a dot.
QVR_C_API QString GetFilesFromDirectory(const QString& dir, const QString& mask, bool recurse, bool withDirs);
// Both "\" and "/" separate path parts.
QVR_C_API QString get_file_name(const QString& path);
QVR_C_API QString get_dir_name(const QString& path);

// ---- Words ----

QVR_C_API int SplitToWords(const QString& text, QStringList& list);
QVR_C_API int CountWordsInText(const QString& text);
// Appends word k to words[k]; words must hold CountWordsInText(text) slots.
QVR_C_API int GetWordsFromText(const QString& text, QString* words);
// Occurrences of sub at every position, overlapping ones included; an empty sub counts every position.
QVR_C_API int WordsCount(const QString& text, const QString& sub);
// Every delimiter after the first word counts as one boundary.
QVR_C_API QString LeftWords(const QString& text, int n);
QVR_C_API QString RightWords(const QString& text, int n);
QVR_C_API QString FindLastSymbol(const QString& s);
QVR_C_API QString FindNextSymbol(const QString& s);

// ---- Letter case and word decoration ----

QVR_C_API QString Capitalize(const QString& text);
QVR_C_API QString InverseRegister(const QString& text);
// -1 empty, 0 lower, 1 upper, 2 capitalised, 3 mixed starting lower, 4 not a word.
QVR_C_API int GetWordDecoration(const QString& word);
QVR_C_API QString SetWordDecoration(const QString& word, int decoration);

// ---- Sentences and line breaks ----

// Whitespace left after the last sentence adds no empty sentence.
QVR_C_API int SplitToSequences(const QString& text, QStringList& list);
// A line break is CR LF, a lone CR or a lone LF; a kept break is reproduced as it stood.
QVR_C_API QString SmartRemoveLineBreaks(const QString& text);
QVR_C_API QString FormatText(const QString& text);

// ---- Syllables ----

// Any word is split by the same rules whatever its length or number of vowels: the vowel
// positions are held in a growable table, so there is no upper limit.
QVR_C_API int SplitToSlogs(const QString& text, QStringList& list);
