#pragma once
// The gamble's panel over the reels (pandouble): the card drawn (piccardholder), the stake and
// what each bet would make of it (risklab, lblblackred, lblsuit), the four suit tiles' pictures,
// the row of past cards (historypic(1..5)) and the banners that drop on a win or a loss.
#include <QString>

#include <array>

class QFrame;
class QLabel;

namespace murko {

namespace art {
class PictureBox;
class PictureList;
}  // namespace art
class PictureButton;

class GamblePanel {
 public:
  explicit GamblePanel(QFrame& panel);

  // Up over the win lines still drawn on the reels, without a banner; or taken away.
  void open();
  void close();
  bool isOpen() const;
  void showCard(const art::PictureList& cards, int picture);
  void setSuitPicture(int suit, const art::PictureList& cards, int picture);
  // The stake at risk and what a colour and a suit would make of it.
  void showStake(const QString& risk, const QString& colourWin, const QString& suitWin);
  void setRiskText(const QString& text);
  void setOddsShown(bool shown);
  // WON or LOST moves down the panel a twip at a time to its resting place, with nothing
  // painted in between: the player sees it land once the bet is over.
  void dropBanner(bool won);
  void hideWinBanner();
  // History button `button` (1..5) moves to slot `slot` (1..5) of the row.
  void placeHistory(int button, int slot);
  void showHistoryCard(int button, const art::PictureList& cards, int picture);

 private:
  QFrame& pandouble_;
  art::PictureBox* piccardholder_;
  QLabel* risklab_;
  QLabel* lblblackred_;
  QLabel* lblsuit_;
  std::array<PictureButton*, 5> suitbet_{};
  art::PictureBox* gamblewin_;
  art::PictureBox* gamblelose_;
  std::array<PictureButton*, 6> historypic_{};
};

}  // namespace murko
