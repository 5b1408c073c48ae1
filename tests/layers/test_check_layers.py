#!/usr/bin/env python3
"""The layer check refuses what it should, and passes what it should: one small tree a case."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import check_layers  # noqa: E402


def faults_of(files: dict[str, str]) -> list[str]:
    with tempfile.TemporaryDirectory() as folder:
        src = pathlib.Path(folder) / "src"
        for name, text in files.items():
            path = src / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
        return list(check_layers.faults(src))


class NestedLoops(unittest.TestCase):
    REFUSED = {
        "a box's exec": ("host/box.cpp", "void f(QMessageBox& box) { box.exec(); }\n"),
        "a dialog's exec through a pointer": ("shell/d.cpp", "void f(QDialog* d) { d->exec(); }\n"),
        "exec on a temporary": ("game/t.cpp", "int f() { return QMessageBox(QMessageBox::Critical, t, x).exec(); }\n"),
        "the application's loop outside main": ("app/house.cpp", "int f() { return QApplication::exec(); }\n"),
        "a static message box": ("history/h.cpp", "void f() { QMessageBox::information(nullptr, t, x); }\n"),
        "a static question": ("shell/q.cpp", "bool f() { return QMessageBox::question(w, t, x); }\n"),
        "a static file dialog": ("history/s.cpp", "QString f() { return QFileDialog::getSaveFileName(w); }\n"),
        "a static input dialog": ("shell/i.cpp", "QString f() { return QInputDialog::getText(w, t, x); }\n"),
        "a static colour dialog": ("screen/c.cpp", "QColor f() { return QColorDialog::getColor(); }\n"),
        "a static font dialog": ("screen/f.cpp", "QFont f() { bool ok; return QFontDialog::getFont(&ok); }\n"),
    }
    PASSED = {
        "a query's exec": ("history/w.cpp", "bool f(QSqlDatabase db) { QSqlQuery q(db); return q.exec(); }\n"),
        "a query taken by reference": ("history/r.cpp", "bool f(QSqlQuery& query) { return query.exec(s); }\n"),
        "a box that opens": ("host/o.cpp", "void f(QMessageBox* box) { box->open(); }\n"),
        "the loop in main": ("app/main.cpp", "int main() { QMessageBox::information(nullptr, t, x); return app.exec(); }\n"),
        "a comment that names it": ("game/n.cpp", "void f();  // never box.exec()\n"),
    }

    def test_refused(self):
        for case, (name, text) in self.REFUSED.items():
            with self.subTest(case):
                found = faults_of({name: text})
                self.assertEqual(len(found), 1, found)
                self.assertIn("nested event loop", found[0])

    def test_passed(self):
        for case, (name, text) in self.PASSED.items():
            with self.subTest(case):
                self.assertEqual(faults_of({name: text}), [])


if __name__ == "__main__":
    unittest.main()
