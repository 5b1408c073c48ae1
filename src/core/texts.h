#pragma once
// A text the player reads, kept here in English: Qt's lupdate collects it for the translators
// (as it does QT_TRANSLATE_NOOP) and the screens translate it where they show it, so the machine
// stays free of Qt.
#define MURKO_TEXT(context, text) text
