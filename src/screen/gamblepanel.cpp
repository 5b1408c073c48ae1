#include "screen/gamblepanel.h"

#include <QFrame>
#include <QLabel>

#include "art/picturebox.h"
#include "screen/murkoscreen.h"
#include "screen/widgets.h"

namespace murko {

namespace {
// The banners drop from just under the panel's top edge to its foot.
constexpr int kBannerFirstTopTwips = 10;
}  // namespace

GamblePanel::GamblePanel(QFrame& panel)
    : pandouble_(panel),
      piccardholder_(namedControl<art::PictureBox>(panel, "piccardholder")),
      risklab_(namedControl<QLabel>(panel, "risklab")),
      lblblackred_(namedControl<QLabel>(panel, "lblblackred")),
      lblsuit_(namedControl<QLabel>(panel, "lblsuit")),
      gamblewin_(namedControl<art::PictureBox>(panel, "gamblewin")),
      gamblelose_(namedControl<art::PictureBox>(panel, "gamblelose")) {
  for (int i = 1; i <= 4; ++i)
    suitbet_[static_cast<std::size_t>(i)] = namedControl<PictureButton>(panel, QString("suitbet(%1)").arg(i));
  for (int i = 1; i <= 5; ++i)
    historypic_[static_cast<std::size_t>(i)] = namedControl<PictureButton>(panel, QString("historypic(%1)").arg(i));
}

void GamblePanel::open() {
  pandouble_.raise();
  pandouble_.show();
  gamblewin_->hide();
  gamblelose_->hide();
}

void GamblePanel::close() { pandouble_.hide(); }
bool GamblePanel::isOpen() const { return pandouble_.isVisible(); }

void GamblePanel::showCard(const art::PictureList& cards, int picture) { piccardholder_->setPicture(cards, picture); }

void GamblePanel::setSuitPicture(int suit, const art::PictureList& cards, int picture) {
  suitbet_[static_cast<std::size_t>(suit)]->setPicture(cards, picture);
}

void GamblePanel::showStake(const QString& risk, const QString& colourWin, const QString& suitWin) {
  risklab_->setText(risk);
  lblblackred_->setText(colourWin);
  lblsuit_->setText(suitWin);
}

void GamblePanel::setRiskText(const QString& text) { risklab_->setText(text); }

void GamblePanel::setOddsShown(bool shown) {
  lblblackred_->setVisible(shown);
  lblsuit_->setVisible(shown);
}

void GamblePanel::dropBanner(bool won) {
  art::PictureBox& banner = won ? *gamblewin_ : *gamblelose_;
  for (int top = kBannerFirstTopTwips; top <= MurkoScreen::kBannerTopTwips; ++top) {
    banner.setVisible(true);
    banner.move(px(MurkoScreen::kBannerLeftTwips), px(top));
  }
}

void GamblePanel::hideWinBanner() { gamblewin_->hide(); }

void GamblePanel::placeHistory(int button, int slot) {
  MurkoScreen::placeTwips(historypic_[static_cast<std::size_t>(button)], MurkoScreen::kHistoryLeftTwips[slot],
                          MurkoScreen::kHistoryTopTwips, MurkoScreen::kHistorySizeTwips,
                          MurkoScreen::kHistorySizeTwips);
}

void GamblePanel::showHistoryCard(int button, const art::PictureList& cards, int picture) {
  PictureButton* b = historypic_[static_cast<std::size_t>(button)];
  b->setPicture(cards, picture);
  b->setProperty("picture", picture);
  b->show();
}

}  // namespace murko
