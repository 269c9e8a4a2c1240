#pragma once

#include <QString>

namespace vek {

// Where the design notes live in the program's resources: NOTES_DE.pdf and NOTES_EN.pdf,
// the name matched without regard to case.
inline constexpr const char* kDesignNotesResourceDir = ":/notes";
// The copy is made in pieces of this size.
inline constexpr qint64 kDesignNotesCopyBuffer = 1024 * 1024;

// Writes the design notes of the current language from resourceDir under the name of
// DesignNotesFileName, replacing an earlier copy, into the current directory or, when
// that fails, into the user's temporary folder, and hands the file to the desktop. A
// missing resource or a file that cannot be written is reported in an error box and
// nothing is opened. Returns the written file's path; empty when nothing was written.
QString ShowDesignNotes(const QString& resourceDir = QString::fromLatin1(kDesignNotesResourceDir));

}  // namespace vek
