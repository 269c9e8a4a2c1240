/*
 * Checks the detail-information dialogs of the main window against the engine and the dictionary.
 * The table test walks every zone, region and height combination through TVek::IdentifyQp and
 * compares the wind form's cell text with what that pressure should look like. The DetailDialogs
 * fixture builds a main form over scripted messages and a settings store, presses its tool buttons
 * by object name, and restores the German dictionary when it is destroyed. The dialog test runs
 * once per menu language: it opens the shared detail form for each topic, then the wind table and
 * the wind-zone image form, and closes each with OK.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QToolButton>

#include "core/NumberFormat.h"
#include "core/RegionalSettings.h"
#include "core/StandardFnc.h"
#include "engine/Vek.h"
#include "language/DictionaryGerman.h"
#include "language/Language.h"
#include "settings/VekSettings.h"
#include "ui/dialogs/DetailInformationForms.h"
#include "ui/dialogs/MessageService.h"
#include "ui/mainwindow/MainForm.h"

namespace vek {
namespace {

// Resolves the key in whichever dictionary is active at the call and passes it through
// DisplayText, so expectations follow a language switch made earlier in the test.
QString Text(const char* key) {
  return DisplayText(QString::fromStdString(Language().PrintL(key)));
}

TEST(WindPressureTable, EveryCellIsTheEnginesPressure) {
  TDetailInformationWindForm form;
  int cells = 0;
  // The bounds give 4 × 5 × 3 = 60 combinations; only those with a non-zero pressure add to cells.
  for (int zone = 1; zone <= 4; ++zone) {
    for (int region = 1; region <= 5; ++region) {
      for (int height = 1; height <= 3; ++height) {
        const auto z = static_cast<TVEKWindZone>(zone);
        const auto r = static_cast<TVEKRegion>(region);
        const auto h = static_cast<TVEKBuildingHeight>(height);
        const double qp = TVek::IdentifyQp(z, r, h);
        const QString shown = form.CellText(z, r, h);
        SCOPED_TRACE(testing::Message()
                     << "zone " << zone << " region " << region << " height " << height);
        // The exact-zero test comes first, so an exact zero never reaches the IsNullReal branch
        // and is expected as a null string rather than as the site-specific text.
        if (qp == 0.0) {  // the zone has no such region
          EXPECT_TRUE(shown.isNull()) << shown.toStdString();
        } else if (TStandardFnc::IsNullReal(qp)) {
          EXPECT_EQ(shown, Text("LblWindPressureSiteSpecific"));
          ++cells;
        } else {
          // Compared as std::string with two decimals and the regional decimal separator, so the
          // test holds whatever separator the machine is set to.
          EXPECT_EQ(shown.toStdString(), FormatFixed(qp, 2, RegionalSettings().DecimalSeparator));
          ++cells;
        }
      }
    }
  }
  // Eleven zone-region pairs of the engine, three heights each.
  EXPECT_EQ(cells, 36);
}

// A main window whose detail buttons are pressed, in German and in English.
class DetailDialogs : public ::testing::Test {
 protected:
  // The language menu switches the global dictionary, and that dictionary outlives this fixture;
  // resetting it to German here keeps later tests in the language they start with.
  ~DetailDialogs() override { Language().SetDictionary(std::make_shared<TDictionaryGerman>()); }
  void Press(const char* name) {
    // The buttons are found by object name. A failed ASSERT only leaves Press, so the test records
    // the failure and carries on.
    auto* button = FForm.findChild<QToolButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    button->click();
  }
  // Members are built in declaration order and destroyed in reverse: the scope installs FMessages
  // after it exists, and the form, which gets FSettings, goes before both of them.
  TScriptedMessageService FMessages;
  TScopedMessageService FScope{FMessages};
  TVEKSettingsStore FSettings;
  TMainForm FForm{FSettings};
};

TEST_F(DetailDialogs, EachOpensFromItsButtonWithItsPictureAndTexts) {
  struct TTopic {
    const char* Button;
    const char* Picture;
    const char* Title;
    const char* Description;
    const char* Caption;
  };
  // The gap topic has no caption, so its image caption label must be hidden.
  const TTopic topics[] = {
      {"BtDetailInfoSpecialScrew", "ImgSpecialScrew", "LblTopicSpecialScrew",
       "LblDescriptionSpecialScrew", "LblImgDescriptionSpecialScrew"},
      {"BtDetailInfoDowel", "ImgDowel", "LblTopicDowel", "LblDescriptionDowel",
       "LblImgDescriptionDowel"},
      {"BtDetailInfoGabReinforcement", "ImgGapReinforcement", "LblTopicGabReinforcement",
       "LblDescriptionGabReinforcement", nullptr},
  };
  for (QAction* language : {FForm.MItemHeadLanguageGerman, FForm.MItemHeadLanguageEnglish}) {
    FForm.OnClickMenuChangeLanguage(language);
    // The same detail form is refilled for each topic, so every check below also proves that the
    // previous topic's texts and picture were replaced.
    TDetailInformationVekForm* vekForm = FForm.DetailInformationVekForm();
    for (const TTopic& topic : topics) {
      SCOPED_TRACE(topic.Button);
      Press(topic.Button);
      EXPECT_TRUE(vekForm->isVisible());
      EXPECT_TRUE(vekForm->isModal());
      EXPECT_EQ(vekForm->windowTitle(), Text("DetailInformationVekForm") + " " + Text(topic.Title));
      EXPECT_EQ(vekForm->LblTopic->text(), Text(topic.Title));
      EXPECT_EQ(vekForm->LblDescription->text(), Text(topic.Description));
      // isVisibleTo judges visibility relative to the dialog, so a hidden caption label is told
      // apart from a dialog that is hidden as a whole.
      EXPECT_EQ(vekForm->LblImgDescription->isVisibleTo(vekForm), topic.Caption != nullptr);
      if (topic.Caption != nullptr) {
        EXPECT_EQ(vekForm->LblImgDescription->text(), Text(topic.Caption));
      }
      // Only the topic's picture may be visible, yet every picture's renderer must have loaded,
      // including the hidden ones.
      for (QSvgWidget* picture : vekForm->findChildren<QSvgWidget*>()) {
        EXPECT_EQ(picture->isVisibleTo(vekForm), picture->objectName() == topic.Picture)
            << picture->objectName().toStdString();
        EXPECT_TRUE(picture->renderer()->isValid()) << picture->objectName().toStdString();
      }
      EXPECT_EQ(vekForm->BtOK->text(), Text("BtOK"));
      // OK hides the dialog, which the next Press must show again.
      vekForm->BtOK->click();
      EXPECT_FALSE(vekForm->isVisible());
    }

    Press("BtDetailInfoWind");
    TDetailInformationWindForm* windForm = FForm.DetailInformationWindForm();
    EXPECT_TRUE(windForm->isVisible());
    EXPECT_EQ(windForm->windowTitle(), Text("DetailInformationWindForm"));
    // Label object names with a trailing digit take the text of the key without it.
    for (const auto& [label, key] :
         {std::pair{"LblRegionInland4", "LblRegionInland"},
          {"LblRegionCoastAndIslandBalticSea2", "LblRegionCoastAndIslandBalticSea"},
          {"LblRegionIslandNorthSea", "LblRegionIslandNorthSea"},
          {"LblWindPressureAndHeight", "LblWindPressureAndHeight"}}) {
      auto* shown = windForm->findChild<QLabel*>(label);
      ASSERT_NE(shown, nullptr) << label;
      EXPECT_EQ(shown->text(), Text(key)) << label;
    }
    // This combination is one of the cells the engine leaves site-specific.
    EXPECT_EQ(windForm->CellText(TVEKWindZone::WZ_4, TVEKRegion::NORTH_SEA_ISLAND,
                                 TVEKBuildingHeight::GREATER_THAN_10_LESS_THAN_25),
              Text("LblWindPressureSiteSpecific"));
    windForm->BtOK->click();

    Press("BtDetailInfoWindZone");
    TDetailInformationImageForm* imageForm = FForm.DetailInformationImageForm();
    EXPECT_TRUE(imageForm->isVisible());
    EXPECT_TRUE(imageForm->ImgWindZone->isVisible());
    EXPECT_TRUE(imageForm->ImgWindZone->renderer()->isValid());
    EXPECT_EQ(imageForm->windowTitle(), Text("DetailInformationImageFormWindZone"));
    EXPECT_EQ(imageForm->LblWindZoneMapSchematic->text(), Text("LblWindZoneMapSchematic"));
    imageForm->BtOK->click();
  }
  // The form keeps the English text of the last topic shown, because the dictionary is only reset
  // when the fixture is destroyed.
  EXPECT_EQ(FForm.DetailInformationVekForm()->LblTopic->text(), "Splitting tensile reinforcement");
}

}  // namespace
}  // namespace vek
