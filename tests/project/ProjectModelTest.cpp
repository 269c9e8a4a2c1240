// Projects and components: unique position marks, quantities, ownership of design cases.
#include <gtest/gtest.h>

#include <memory>

#include "project/VekProject.h"

namespace vek {
namespace {

// Helper that builds a component with a default design case and the wall type "Wand".
std::unique_ptr<TVekComponent> Component(const std::string& position, int quantity = 1) {
  return std::make_unique<TVekComponent>(std::make_unique<TVek>(), position, "Wand", quantity);
}

TEST(VekProjectTest, RefusesAnExistingPositionMarkAndLeavesTheComponentWithTheCaller) {
  TVekProject project;
  auto first = Component("P1");
  auto same = Component("P1", 5);
  auto otherCase = Component("p1");
  // AddVekComponent takes the pointer by reference and empties it only when it takes the component
  // over.
  ASSERT_TRUE(project.AddVekComponent(first));
  EXPECT_EQ(first, nullptr);

  // A duplicate mark is refused, and the caller keeps the component with its quantity of 5 intact.
  EXPECT_FALSE(project.AddVekComponent(same));
  ASSERT_NE(same, nullptr);
  EXPECT_EQ(same->GetQuantity(), 5);
  EXPECT_EQ(project.GetVekComponentList().size(), 1u);

  // Marks compare case-sensitively, so "p1" is a new position at index 1.
  EXPECT_TRUE(project.AddVekComponent(otherCase));
  EXPECT_EQ(project.IndexOf("p1"), 1);
  EXPECT_EQ(project.IndexOf("P1"), 0);
  // Blanks around a mark do not make another position.
  EXPECT_EQ(project.IndexOf("P1 "), 0);
  // A leading tab is ignored just as a trailing blank is.
  EXPECT_EQ(project.IndexOf("\tp1"), 1);
}

TEST(VekProjectTest, IndexOfAnEmptyProjectIsMinusOne) {
  TVekProject project;
  // With no match, even for an empty mark, IndexOf gives -1.
  EXPECT_EQ(project.IndexOf(""), -1);
  EXPECT_FALSE(project.IsPositionExisting("P1"));
}

TEST(VekProjectTest, RemovesOnlyAtAnIndexInRange) {
  TVekProject project;
  for (const char* mark : {"A", "B", "C"}) {
    auto component = Component(mark);
    project.AddVekComponent(component);
  }
  // For three components, 3 and -1 are out of range and are ignored without removing anything.
  project.RemoveVekComponent(3);
  project.RemoveVekComponent(-1);
  ASSERT_EQ(project.GetVekComponentList().size(), 3u);
  project.RemoveVekComponent(1);
  ASSERT_EQ(project.GetVekComponentList().size(), 2u);
  // Removing index 1 moves "C" down from index 2 to index 1.
  EXPECT_EQ(project.GetVekComponentList()[1]->GetPosition(), "C");
}

TEST(VekComponentTest, KeepsItsQuantityAgainstValuesBelowOne) {
  auto component = Component("P1", 0);
  EXPECT_EQ(component->GetQuantity(), 0) << "the constructor stores what it is given";
  component->SetQuantity(4);
  // SetQuantity ignores values below 1, so 0 and -3 leave the 4 in place.
  component->SetQuantity(0);
  component->SetQuantity(-3);
  EXPECT_EQ(component->GetQuantity(), 4);
}

TEST(VekComponentTest, ReplacingTheDesignCaseHandsThePreviousOneBack) {
  auto component = Component("P1");
  TVek* previous = component->GetVek();
  auto replacement = std::make_unique<TVek>(3);
  TVek* raw = replacement.get();
  // SetVek hands the replaced design case back as a unique_ptr, so the caller now owns it.
  std::unique_ptr<TVek> returned = component->SetVek(std::move(replacement));
  EXPECT_EQ(returned.get(), previous);
  EXPECT_EQ(component->GetVek(), raw);
}

}  // namespace
}  // namespace vek
