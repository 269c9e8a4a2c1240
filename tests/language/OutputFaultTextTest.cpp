#include "language/OutputFaultText.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "language/DictionaryEnglish.h"
#include "language/DictionaryGerman.h"
#include "language/Language.h"

namespace vek {
namespace {

// A full disk and the other refusals are said in the program's language, never as an
// "Unknown error"; an error without a text of ours is the system's own words.
TEST(OutputFaultText, SaysWhyInTheProgramsLanguage) {
  const struct {
    TOutputResult Result;
    const char* German;
    const char* English;
  } cases[] = {
      {{TOutputFault::SYSTEM, ENOSPC},
       "Auf dem Datenträger ist kein Speicherplatz mehr frei.",
       "No space left on device."},
      {{TOutputFault::IS_INPUT, 0},
       "Es ist die Datei, die gelesen wird.",
       "It is the file that is read."},
      {{TOutputFault::IS_FIFO, 0},
       "Es ist eine benannte Pipe (FIFO).",
       "It is a named pipe (FIFO)."},
      {{TOutputFault::SYSTEM, EIO}, std::strerror(EIO), std::strerror(EIO)},
  };
  for (const auto& c : cases) {
    Language().SetDictionary(std::make_shared<TDictionaryGerman>());
    EXPECT_EQ(OutputFaultText(c.Result), c.German);
    Language().SetDictionary(std::make_shared<TDictionaryEnglish>());
    EXPECT_EQ(OutputFaultText(c.Result), c.English);
  }
  Language().SetDictionary(std::make_shared<TDictionaryGerman>());
}

}  // namespace
}  // namespace vek
