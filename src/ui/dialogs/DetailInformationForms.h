#pragma once

#include <vector>

#include <QDialog>
#include <QString>

#include "engine/VekTypes.h"

class QLabel;
class QPushButton;
class QSvgWidget;

namespace vek {

// Shows a dialog modal over the program without blocking the caller.
void ShowModalDialog(QDialog* dialog);

// A picture and a text about the fixtures or the slab edge, one topic at a time.
class TDetailInformationVekForm : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kClientWidth = 516;
  static constexpr int kClientHeight = 435;

  explicit TDetailInformationVekForm(QWidget* parent = nullptr);

  void ShowDetailInfoSpecialScrew();
  void ShowDetailInfoDowel();
  void ShowDetailInfoGapReinforcement();
  void OnClickOK();

  QSvgWidget* ImgSpecialScrew;
  QSvgWidget* ImgDowel;
  QSvgWidget* ImgGapReinforcement;
  QLabel* LblTopic;
  QLabel* LblDescription;
  QLabel* LblImgDescription;
  QPushButton* BtOK;

 private:
  void HideTopic();
  // Picture caption key: null for a topic without one.
  void ShowTopic(QSvgWidget* picture, const char* titleKey, const char* descriptionKey,
                 const char* captionKey);
};

// The peak velocity pressure by wind zone, region and building height, drawn from the
// engine's own values.
class TDetailInformationWindForm : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kClientWidth = 801;
  static constexpr int kClientHeight = 405;

  explicit TDetailInformationWindForm(QWidget* parent = nullptr);

  void TranslationToFormObjects();
  void OnClickOK();

  // The text of the cell of zone, region and height; a null string when the table has no
  // column for the zone and region.
  QString CellText(TVEKWindZone zone, TVEKRegion region, TVEKBuildingHeight height) const;

  QWidget* ImgWindPressureTable;
  QLabel* LblWindZone;
  QLabel* LblWindPressureAndHeight;
  QPushButton* BtOK;

 private:
  void FillCells();

  // Per column, then per height band.
  std::vector<std::vector<QLabel*>> FCells;
};

// The schematic map of the wind zones.
class TDetailInformationImageForm : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kClientWidth = 473;
  static constexpr int kClientHeight = 588;

  explicit TDetailInformationImageForm(QWidget* parent = nullptr);

  void ShowDetailInfoWindZone();
  void OnClickOK();

  QSvgWidget* ImgWindZone;
  QLabel* LblWindZoneMapSchematic;
  QPushButton* BtOK;
};

}  // namespace vek
