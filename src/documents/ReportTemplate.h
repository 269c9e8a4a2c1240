#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What a document builder needs of a report template, and the dataset through which the
// template's table band pulls its rows. Both are plain C++ so that rows and variables can
// be built and tested without any window or renderer; the report layer implements
// TReportTemplate and reads the dataset while it lays out the pages.
namespace vek {

// The variables a template shows as "[Name]" in its text boxes. A value is plain text and
// appears exactly as given (quotation marks, '<', '&' and anything like a tag included):
// whatever a user typed goes in this way. Only the program's own texts, set with
// SetMarkupVariable, have their simple tags <sub>, <sup> and <b> read as markup.
class TReportTemplate {
 public:
  virtual ~TReportTemplate() = default;
  virtual void SetVariable(std::string_view name, std::string value) = 0;
  // A text of the program's own (a language text) whose simple tags are markup; a
  // template that renders nothing keeps it like any other value.
  virtual void SetMarkupVariable(std::string_view name, std::string value) {
    SetVariable(name, std::move(value));
  }
  // The current value, or nullptr for a variable never set.
  virtual const std::string* Variable(std::string_view name) const = 0;
};

// The row source of a template's table band: a user name, its field names and five
// events. Binding installs new events and replaces whatever were there, so the dataset
// always serves the builder bound last.
class TReportDataSet {
 public:
  struct TEvents {
    std::function<void()> First;
    std::function<void()> Next;
    std::function<void()> Prior;
    std::function<bool()> CheckEOF;  // true when the rows have ended
    // Sets value to the field's text of the current row; leaves it for an unknown field.
    std::function<void(std::string_view field, std::string& value)> GetValue;
  };

  // `markupFields` name the fields that carry the program's own texts, whose simple
  // tags are markup; every other field's value is shown exactly as given.
  TReportDataSet(std::string userName, std::vector<std::string> fields,
                 std::vector<std::string> markupFields = {})
      : FUserName(std::move(userName)),
        FFields(std::move(fields)),
        FMarkupFields(std::move(markupFields)) {}

  const std::string& UserName() const { return FUserName; }
  const std::vector<std::string>& Fields() const { return FFields; }
  bool IsMarkupField(std::string_view field) const {
    for (const std::string& name : FMarkupFields) {
      if (name == field) {
        return true;
      }
    }
    return false;
  }
  void SetEvents(TEvents events) { FEvents = std::move(events); }

  // Used by the renderer; with no events bound the dataset has no rows.
  void First() const { Call(FEvents.First); }
  void Next() const { Call(FEvents.Next); }
  void Prior() const { Call(FEvents.Prior); }
  bool Eof() const { return !FEvents.CheckEOF || FEvents.CheckEOF(); }
  std::string Value(std::string_view field) const {
    std::string value;
    if (FEvents.GetValue) {
      FEvents.GetValue(field, value);
    }
    return value;
  }

 private:
  static void Call(const std::function<void()>& event) {
    if (event) {
      event();
    }
  }
  std::string FUserName;
  std::vector<std::string> FFields;
  std::vector<std::string> FMarkupFields;
  TEvents FEvents;
};

}  // namespace vek
