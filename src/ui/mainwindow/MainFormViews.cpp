// The drawing area: which views show for the anchor style.
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/controls/Expander.h"
#include "ui/controls/ViewPictures.h"
#include "ui/mainwindow/MainForm.h"
#include "ui/panels/AnchorPanel.h"

namespace vek {

// The page's object name is the name tab texts and view switching find it by. The picture is
// loaded from the path for that name, and zero margins let it fill the page.
QWidget* TMainForm::CreateViewPage(const QString& tabName, const QString& imageName) {
  auto* page = new QWidget;
  page->setObjectName(tabName);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* picture = new TViewPicture(ViewPicturePath(tabName.toStdString()), page);
  picture->setObjectName(imageName);
  layout->addWidget(picture);
  return page;
}

// Na "A" selects the attic views and any other value the normal ones; Gl "G" selects geometry. The
// loads views come with "L" for an attic and with anything but "G" otherwise, so ("A", "X") falls
// through to the normal loads views.
void TMainForm::SetViewMode(const QString& Na, const QString& Gl) {
  const bool attic = Na == QLatin1String("A");
  QWidget* side = nullptr;
  QWidget* plan = nullptr;
  if (attic && Gl == QLatin1String("G")) {
    side = TabSideViewAtticaGeo;
    plan = TabPlanViewGeo;
  } else if (attic && Gl == QLatin1String("L")) {
    side = TabSideViewAtticaLoads;
    plan = TabPlanViewLoads;
  } else if (Gl != QLatin1String("G")) {
    side = TabSideViewNormalLoads;
    plan = TabPlanViewLoads;
  } else {
    side = TabSideViewNormalGeo;
    plan = TabPlanViewGeo;
  }
  // The chosen pair is made visible and the side view current before the others are hidden, so the
  // current tab is never one being hidden.
  TabControlDrawArea->setTabVisible(TabControlDrawArea->indexOf(side), true);
  TabControlDrawArea->setTabVisible(TabControlDrawArea->indexOf(plan), true);
  TabControlDrawArea->setCurrentWidget(side);
  for (int i = 0; i < TabControlDrawArea->count(); ++i) {
    QWidget* page = TabControlDrawArea->widget(i);
    if (page != side && page != plan) {
      TabControlDrawArea->setTabVisible(i, false);
    }
  }
}

void TMainForm::SetViewModeGeo() {
  SetViewMode(FAnchorPanel->IsAttic() ? QStringLiteral("A") : QStringLiteral("N"),
              QStringLiteral("G"));
}

void TMainForm::SetViewModeLoads() {
  SetViewMode(FAnchorPanel->IsAttic() ? QStringLiteral("A") : QStringLiteral("N"),
              QStringLiteral("L"));
}

void TMainForm::OnEnterWallInput() {
  const bool attic = FAnchorPanel->IsAttic();
  SetViewMode(attic ? QStringLiteral("A") : QStringLiteral("N"), QStringLiteral("G"));
  TabControlDrawArea->setCurrentWidget(attic ? TabSideViewAtticaGeo : TabSideViewNormalGeo);
}

void TMainForm::AnchorStyleChanged() {
  SetViewModeGeo();
}

}  // namespace vek
