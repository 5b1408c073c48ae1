/*
 * Builds the about dialog. A head row holds the icon beside a column with the name and a version
 * line. Below it come three wrapping notes and a centred OK button that closes the dialog, all in
 * a box of fixed width. The constructor leaves the version line empty; only setUp fills it.
 */
#include "screen/aboutmurko.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <murkoversion.h>  // generated from project()

#include "art/pictures.h"

namespace murko {

// Returns the MURKO_VERSION string from the build's generated header.
QString murkoVersion() { return QStringLiteral(MURKO_VERSION); }

AboutMurko::AboutMurko(const art::Pictures& art, QWidget* parent) : CabinetDialog(parent) {
  setObjectName("aboutmurko");
  setWindowTitle(tr("About Murko"));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(28, 22, 28, 20);
  outer->setSpacing(10);
  auto* head = new QHBoxLayout;
  auto* icon = new QLabel(this);
  icon->setObjectName("icon");
  icon->setPixmap(art.icon().pixmap(QSize(72, 72)));
  icon->setAccessibleName(tr("The Murko moon"));
  head->addWidget(icon);
  auto* names = new QVBoxLayout;
  // Makes a word-wrapped label owned by the dialog; a null role sets no role property, as for the
  // description.
  const auto label = [&](const char* name, const char* role, const QString& text = {}) {
    auto* l = new QLabel(text, this);
    l->setObjectName(name);
    if (role) l->setProperty("role", role);
    l->setWordWrap(true);
    return l;
  };
  lblname = label("lblname", "title", "MURKO");
  lblversion = label("lblversion", "heading");
  names->addWidget(lblname);
  names->addWidget(lblversion);
  // The stretch of 1 gives the names' column all the width the icon does not take.
  head->addLayout(names, 1);
  outer->addLayout(head);
  lbldescription = label("lbldescription", nullptr,
                         tr("A haunted five-reel video slot: 25 paylines, a wild Devil, a scatter Moon, free spins "
                            "with multipliers and a card gamble. Played for fun credits only."));
  lblmaking = label("lblmaking", "note",
                    tr("Every picture and sound is our own, made from scratch by the game's generators: the "
                       "pictures are drawn as SVG by Python scripts, the sounds synthesised by another."));
  lbllicence = label("lbllicence", "note", tr("Free software under the MIT licence."));
  outer->addWidget(lbldescription);
  outer->addWidget(lblmaking);
  outer->addWidget(lbllicence);
  cmdok = new QPushButton(tr("OK"), this);
  cmdok->setObjectName("cmdok");
  cmdok->setDefault(true);
  cmdok->setMinimumWidth(110);
  outer->addWidget(cmdok, 0, Qt::AlignHCenter);
  // With word wrap on, the notes break to fit within this fixed width.
  setFixedWidth(460);
  QObject::connect(cmdok, &QPushButton::clicked, this, &QWidget::close);
}

// Until this is called, the version label shows no text.
void AboutMurko::setUp() { lblversion->setText(tr("VERSION") + QStringLiteral(" ") + murkoVersion()); }

}  // namespace murko
