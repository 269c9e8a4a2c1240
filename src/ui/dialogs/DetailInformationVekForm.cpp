/*
 * Builds two information dialogs from SVG pictures, word-wrapped labels and a right-aligned OK
 * button, all children of the dialog. The fixture dialog stacks three pictures and shows one topic
 * at a time: ShowTopic hides everything, fills the title, description and optional caption from
 * language keys, reveals the chosen picture and opens the dialog application modal without
 * blocking. The wind zone dialog does the same for its single map. Texts are looked up each time a
 * dialog is shown, not in the constructors.
 */
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSvgWidget>
#include <QVBoxLayout>

#include "language/Language.h"
#include "ui/dialogs/DetailInformationForms.h"
#include "ui/dialogs/MessageService.h"

// The pictures live in the static window library.
static void InitDetailPictures() {
  // Resources compiled into a static library must be registered by hand before their ":/details"
  // paths resolve, and Q_INIT_RESOURCE cannot be used inside a namespace, so this function sits
  // outside vek.
  Q_INIT_RESOURCE(details);
}

namespace vek {
namespace {

QString Text(const char* key) {
  // Looks the key up in the current language and passes the result through DisplayText before it
  // reaches a widget.
  return DisplayText(QString::fromStdString(Language().PrintL(key)));
}

QSvgWidget* NewPicture(QWidget* parent, const char* name, const char* file, QSize size) {
  // Registration happens before each load, because the widget reads the resource path during
  // construction.
  InitDetailPictures();
  auto* picture = new QSvgWidget(QStringLiteral(":/details/%1").arg(QLatin1String(file)), parent);
  picture->setObjectName(QString::fromLatin1(name));
  // A fixed size keeps the layout from stretching the drawing.
  picture->setFixedSize(size);
  return picture;
}

QLabel* NewLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setWordWrap(true);
  return label;
}

QPushButton* NewOkButton(QDialog* dialog) {
  auto* button = new QPushButton(dialog);
  button->setObjectName(QStringLiteral("BtOK"));
  // As the default button, it is pressed by Enter, which closes the dialog.
  button->setDefault(true);
  return button;
}

QHBoxLayout* RightAligned(QWidget* widget) {
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(widget);
  return row;
}

// Fixture pictures are drawn 4:3.
constexpr QSize kTopicPictureSize(360, 240);
constexpr QSize kWindZoneMapSize(400, 500);

}  // namespace

void ShowModalDialog(QDialog* dialog) {
  // Application modality blocks input to the other windows while show returns at once; raise and
  // activateWindow bring a reopened dialog to the front.
  dialog->setWindowModality(Qt::ApplicationModal);
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
}

TDetailInformationVekForm::TDetailInformationVekForm(QWidget* parent)
    : QDialog(parent),
      ImgSpecialScrew(NewPicture(this, "ImgSpecialScrew", "special-screw.svg", kTopicPictureSize)),
      ImgDowel(NewPicture(this, "ImgDowel", "dowel.svg", kTopicPictureSize)),
      ImgGapReinforcement(
          NewPicture(this, "ImgGapReinforcement", "gap-reinforcement.svg", kTopicPictureSize)),
      LblTopic(NewLabel(this, "LblTopic")),
      LblDescription(NewLabel(this, "LblDescription")),
      LblImgDescription(NewLabel(this, "LblImgDescription")),
      BtOK(NewOkButton(this)) {
  setObjectName(QStringLiteral("DetailInformationVekForm"));
  // Removes the context help button from the title bar.
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  QFont title = LblTopic->font();
  title.setBold(true);
  // The title is 1.25 times the label's default point size, so 9 pt becomes 11.25 pt.
  title.setPointSizeF(title.pointSizeF() * 1.25);
  LblTopic->setFont(title);
  LblImgDescription->setAlignment(Qt::AlignHCenter);
  QFont caption = LblImgDescription->font();
  caption.setItalic(true);
  LblImgDescription->setFont(caption);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 16, 20, 16);
  layout->addWidget(LblTopic);
  layout->addWidget(LblDescription);
  layout->addSpacing(8);
  // All three pictures sit in the layout, but only the visible one takes space, because the layout
  // skips hidden widgets.
  for (QSvgWidget* picture : {ImgSpecialScrew, ImgDowel, ImgGapReinforcement}) {
    layout->addWidget(picture, 0, Qt::AlignHCenter);
  }
  layout->addWidget(LblImgDescription);
  layout->addStretch(1);
  layout->addLayout(RightAligned(BtOK));
  connect(BtOK, &QPushButton::clicked, this, &TDetailInformationVekForm::OnClickOK);
  // Everything starts hidden until one of the Show methods picks a topic.
  HideTopic();
  resize(kClientWidth, kClientHeight);
}

void TDetailInformationVekForm::HideTopic() {
  for (QWidget* widget :
       std::initializer_list<QWidget*>{ImgSpecialScrew, ImgDowel, ImgGapReinforcement, LblTopic,
                                       LblDescription, LblImgDescription}) {
    widget->setVisible(false);
  }
}

void TDetailInformationVekForm::ShowTopic(QSvgWidget* picture, const char* titleKey,
                                          const char* descriptionKey, const char* captionKey) {
  // Hiding first clears the previous topic's picture and caption, so a topic without a caption
  // never shows a stale one.
  HideTopic();
  BtOK->setText(Text("BtOK"));
  setWindowTitle(Text("DetailInformationVekForm") + QLatin1Char(' ') + Text(titleKey));
  LblTopic->setText(Text(titleKey));
  LblDescription->setText(Text(descriptionKey));
  LblTopic->setVisible(true);
  LblDescription->setVisible(true);
  if (captionKey != nullptr) {
    LblImgDescription->setText(Text(captionKey));
    LblImgDescription->setVisible(true);
  }
  picture->setVisible(true);
  ShowModalDialog(this);
}

void TDetailInformationVekForm::ShowDetailInfoSpecialScrew() {
  ShowTopic(ImgSpecialScrew, "LblTopicSpecialScrew", "LblDescriptionSpecialScrew",
            "LblImgDescriptionSpecialScrew");
}

void TDetailInformationVekForm::ShowDetailInfoDowel() {
  ShowTopic(ImgDowel, "LblTopicDowel", "LblDescriptionDowel", "LblImgDescriptionDowel");
}

void TDetailInformationVekForm::ShowDetailInfoGapReinforcement() {
  // This topic has no caption, so LblImgDescription stays hidden.
  ShowTopic(ImgGapReinforcement, "LblTopicGabReinforcement", "LblDescriptionGabReinforcement",
            nullptr);
}

void TDetailInformationVekForm::OnClickOK() {
  close();
}

TDetailInformationImageForm::TDetailInformationImageForm(QWidget* parent)
    : QDialog(parent),
      ImgWindZone(NewPicture(this, "ImgWindZone", "wind-zones.svg", kWindZoneMapSize)),
      LblWindZoneMapSchematic(NewLabel(this, "LblWindZoneMapSchematic")),
      BtOK(NewOkButton(this)) {
  setObjectName(QStringLiteral("DetailInformationImageForm"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 16, 20, 16);
  layout->addWidget(ImgWindZone, 0, Qt::AlignHCenter);
  layout->addWidget(LblWindZoneMapSchematic);
  layout->addStretch(1);
  layout->addLayout(RightAligned(BtOK));
  connect(BtOK, &QPushButton::clicked, this, &TDetailInformationImageForm::OnClickOK);
  // The map stays hidden until ShowDetailInfoWindZone is called.
  ImgWindZone->setVisible(false);
  resize(kClientWidth, kClientHeight);
}

void TDetailInformationImageForm::ShowDetailInfoWindZone() {
  ImgWindZone->setVisible(false);
  BtOK->setText(Text("BtOK"));
  setWindowTitle(Text("DetailInformationImageFormWindZone"));
  // The map is our own drawing, not the binding one: its caption says so.
  LblWindZoneMapSchematic->setText(Text("LblWindZoneMapSchematic"));
  ImgWindZone->setVisible(true);
  ShowModalDialog(this);
}

void TDetailInformationImageForm::OnClickOK() {
  close();
}

}  // namespace vek
