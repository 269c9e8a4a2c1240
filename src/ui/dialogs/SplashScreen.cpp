/*
 * Shows a frameless, always-on-top picture centred on the primary screen and fades it in, holds it
 * and fades it out through one sequential animation of an opacity effect on the picture label. The
 * first show starts both the animation and a single-shot timer. The timer, not the animation, ends
 * the splash: it stops the animation, emits MainWindowMayShow and closes the widget. Later shows
 * start nothing again, because FShown stays set.
 */
#include "ui/dialogs/SplashScreen.h"

#include <algorithm>

#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QLabel>
#include <QPropertyAnimation>
#include <QScreen>
#include <QSequentialAnimationGroup>

#include "ui/mainwindow/OperatorMaterial.h"

namespace vek {

TSplashScreenForm::TSplashScreenForm(QWidget* parent, TSplashTimings timings)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      FTimings(timings),
      FImgSplashScreen(new QLabel(this)),
      FOpacity(new QGraphicsOpacityEffect(this)),
      FAnimation(new QSequentialAnimationGroup(this)) {
  setObjectName("SplashScreenForm");
  setAttribute(Qt::WA_TranslucentBackground);
  setFixedSize(kWidth, kHeight);
  FImgSplashScreen->setObjectName("ImgSplashScreen");
  FImgSplashScreen->setGeometry(rect());
  FImgSplashScreen->setAlignment(Qt::AlignCenter);
  FImgSplashScreen->setPixmap(OperatorPicture(kSplashPicture, size()));
  // The picture starts fully transparent, so nothing flashes before the fade-in begins.
  FOpacity->setOpacity(0.0);
  FImgSplashScreen->setGraphicsEffect(FOpacity);

  auto* fadeIn = new QPropertyAnimation(FOpacity, "opacity");
  fadeIn->setDuration(FTimings.FadeInMs);
  fadeIn->setStartValue(0.0);
  fadeIn->setEndValue(1.0);
  auto* fadeOut = new QPropertyAnimation(FOpacity, "opacity");
  fadeOut->setDuration(FTimings.FadeOutMs);
  fadeOut->setStartValue(1.0);
  fadeOut->setEndValue(0.0);
  FAnimation->addAnimation(fadeIn);
  // The pause fills the time from the end of the fade-in to the start of the fade-out, clamped to
  // 0. With the defaults it is 3000 - 1000 = 2000 ms, so the fade-out starts at 3000 ms and ends
  // at 4000 ms.
  FAnimation->addPause(std::max(0, FTimings.FadeOutDelayMs - FTimings.FadeInMs));
  FAnimation->addAnimation(fadeOut);

  FTimerSplashScreen.setSingleShot(true);
  // With the defaults the close comes at 5000 ms, 1000 ms after the fade-out has ended.
  FTimerSplashScreen.setInterval(FTimings.CloseAfterMs);
  connect(&FTimerSplashScreen, &QTimer::timeout, this, &TSplashScreenForm::OnTimerSplashScreen);
}

double TSplashScreenForm::PictureOpacity() const {
  return FOpacity->opacity();
}

void TSplashScreenForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (FShown) {
    return;
  }
  // Shown once: the times count from here, as the picture is seen from here.
  FShown = true;
  // Without a primary screen the widget stays where it was placed.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame = geometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
  FAnimation->start();
  FTimerSplashScreen.start();
}

void TSplashScreenForm::OnTimerSplashScreen() {
  // Stopping the animation leaves the opacity wherever it was when the timer fired.
  FTimerSplashScreen.stop();
  FAnimation->stop();
  // The main window shows first, so that the program always has a visible window.
  emit MainWindowMayShow();
  close();
}

}  // namespace vek
