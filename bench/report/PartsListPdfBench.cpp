// The parts list of a 200-component project, prepared and rendered to a PDF in memory,
// as the preview's print and the command-line tool do it.
#include <benchmark/benchmark.h>

#include <string>

#include "documents/ReportTemplate.h"
#include "report/Report.h"

namespace {

void BM_PartsListPdf200(benchmark::State& state) {
  const std::vector<std::string> fields = {"RNumberValue", "RPositionValue", "RCountVekValue",
                                           "RVekValue"};
  std::vector<std::vector<std::string>> rows;
  for (int i = 1; i <= 200; ++i) {
    // Row example: i = 9 gives "Pos 9-2", a count of 2 * (1 + 4) = 10 and the type "VEK-NJ ‒ 2 ‒
    // 550 ‒ 40".
    rows.push_back({std::to_string(i), "Pos " + std::to_string(i) + "-" + std::to_string(i % 7),
                    std::to_string(2 * (1 + i % 5)),
                    "VEK-NJ ‒ " + std::to_string(1 + i % 8) + " ‒ 550 ‒ 40"});
  }
  std::size_t index = 0;
  // The five callbacks all work on one shared index into rows: reset to 0, step up, step down,
  // report the end once index reaches rows.size(), and copy the cell whose column name matches the
  // field. An unknown field leaves value unchanged.
  vek::TReportDataSet dataSet("FrxUDSPartsList", fields);
  dataSet.SetEvents({[&] { index = 0; }, [&] { ++index; }, [&] { --index; },
                     [&] { return index >= rows.size(); },
                     [&](std::string_view field, std::string& value) {
                       for (std::size_t f = 0; f < fields.size(); ++f) {
                         if (fields[f] == field) {
                           value = rows[index][f];
                         }
                       }
                     }});
  vek::TReport report;
  report.LoadTemplate(":/report/PartsList.json");
  report.AddDataSet(&dataSet);
  report.SetVariable("RCompany", "Musterbau GmbH & Co. KG");
  report.SetVariable("RFooterPage", "Seite");
  // The template, data set and variables are set up before the loop, so each iteration times only
  // Prepare and the PDF export.
  for (auto _ : state) {
    report.Prepare();
    const QByteArray pdf = report.ToPdf();
    benchmark::DoNotOptimize(pdf.size());
  }
}
BENCHMARK(BM_PartsListPdf200)->Unit(benchmark::kMillisecond);

}  // namespace
