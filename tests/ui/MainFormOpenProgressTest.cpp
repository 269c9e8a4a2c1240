#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <QProgressDialog>
#include <QTimer>

#include "MainFormCommandsFixture.h"
#include "project/ProjectFile.h"

namespace vek {
namespace {

using TMainFormOpenProgressTest = TMainFormCommandsTest;

TEST_F(TMainFormOpenProgressTest, CancellingALongOpenKeepsTheProjectThatWasOpen) {
  // Enough assigned components that the recalculation reports its progress.
  TVekProject stored;
  for (int i = 0; i < 100; ++i) {
    auto vek = std::make_unique<TVek>();
    vek->SetAssignedVek("stored key");  // recalculated when read
    auto component =
        std::make_unique<TVekComponent>(std::move(vek), "K" + std::to_string(i), "Wall", 1);
    stored.AddVekComponent(component);
  }
  SaveProjectToFile(stored, InDir("long.vek").toStdString());
  const TVekProject* before = FForm->VekProject();
  const QStringList marks = ListTexts();

  // The timer runs while the window handles events during the open.
  bool cancelled = false;
  QTimer::singleShot(0, FForm.get(), [&] {
    if (auto* dialog = FForm->findChild<QProgressDialog*>("OpenProgressDialog")) {
      dialog->cancel();
      cancelled = true;
    }
  });
  FForm->OpenProject(InDir("long.vek"));
  ASSERT_TRUE(cancelled) << "the open never showed its progress";
  EXPECT_EQ(FForm->VekProject(), before);
  EXPECT_EQ(ListTexts(), marks);
  EXPECT_EQ(FForm->Filename(), QString());
  EXPECT_TRUE(Errors().empty());
  EXPECT_EQ(FForm->findChild<QProgressDialog*>("OpenProgressDialog"), nullptr);

  // Without cancelling it opens.
  FForm->OpenProject(InDir("long.vek"));
  EXPECT_EQ(ComponentCount(), 100);
}

}  // namespace
}  // namespace vek
