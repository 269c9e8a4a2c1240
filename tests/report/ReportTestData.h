#pragma once

#include <QString>

#include <algorithm>
#include <string>
#include <vector>

#include "documents/ReportTemplate.h"
#include "report/Report.h"

namespace vek::test {

// Rows served to a dataset through its five events, as a document builder does.
class TRowSource {
 public:
  TRowSource(std::vector<std::string> fields, std::vector<std::vector<std::string>> rows)
      : FFields(std::move(fields)), FRows(std::move(rows)) {}

  void Bind(TReportDataSet& dataSet) {
    dataSet.SetEvents({[this] { FIndex = 0; }, [this] { ++FIndex; }, [this] { --FIndex; },
                       [this] { return FIndex >= FRows.size(); },
                       [this](std::string_view field, std::string& value) {
                         const auto it = std::find(FFields.begin(), FFields.end(), field);
                         if (it != FFields.end()) {
                           value = FRows[FIndex][static_cast<std::size_t>(it - FFields.begin())];
                         }
                       }});
  }

 private:
  std::vector<std::string> FFields;
  std::vector<std::vector<std::string>> FRows;
  std::size_t FIndex = 0;
};

// The texts of a laid-out box, its lines joined with '\n'.
inline QString BoxText(const TPlacedText& text) {
  QStringList lines;
  for (const TTextLine& line : text.Lines) {
    QString joined;
    for (const TTextFragment& fragment : line.Fragments) {
      joined += fragment.Text;
    }
    lines << joined;
  }
  return lines.join(u'\n');
}

// Every box text of a page.
inline QStringList PageTexts(const TReportPage& page) {
  QStringList texts;
  for (const TPlacedText& text : page.Texts) {
    texts << BoxText(text);
  }
  return texts;
}

}  // namespace vek::test
