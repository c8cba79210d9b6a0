#pragma once

#include "ArtKit.h"

#include <QColor>
#include <QJsonObject>
#include <QList>
#include <QSize>
#include <QString>

// What the wizard's asset package holds: every atlas with its pictures and
// frame sequences, every sound, every clip and every stage configuration,
// under the names the wizard looks them up by. Sizes are those of the "hi"
// package (1256 x 768 design); "lo" halves them. The sizes are chosen so that
// what one stage holds decoded at once (its packages, a partner, the
// character's pool and the largest controls' package) stays below 128 MiB
// for "hi" (about 105 MiB at the vehicles stage) and 48 MiB for "lo" (about
// 35 MiB), on sheets of at most 2048 pixels a side; WizardPackageTest checks it.
namespace PackageLayout {

// Art: an illustration its painter draws. The controls' own looks: Skin, a
// control's face with a raised edge of `edge` pixels at its bottom;
// SkinDown: the same face pressed down onto that edge; Glyph: a white disc
// with the pictogram its name gives ("icon-left", "icon-check", ...); Panel:
// the number table's board; Paper: a fine weave that repeats every 8 design
// units, so that copies laid a scene width (1256) or a tile apart join
// invisibly wherever they overlap; Digit: the year clock's rolling digits.
enum class Look { Art, Digit, Skin, SkinDown, Glyph, Panel, Paper };

struct Picture
{
    QString name;       // texture name; a sequence's frames are name + "_" + five digits
    QSize size;         // "hi" pixels
    QColor color;       // the controls' looks: their colour
    int frames = 0;     // 0: one still picture named exactly `name`
    Look look = Look::Art;
    int edge = 0;       // Skin, SkinDown: depth of the raised edge
    int radius = 0;     // Skin, SkinDown: corner radius
    ArtKit::Painter paint; // Art: draws a frame in "hi" pixels
};

struct Atlas
{
    QString name;
    QList<Picture> pictures;
};

// A folder of atlases, path below gfx/<quality>/ios/ (or below gfx/ for the
// controls' packages).
struct Package
{
    QString path;
    QList<Atlas> atlases;
};

struct Sound
{
    QString folder; // below sound/
    QString name;
    double seconds;
    double pitch;   // Hz of the tone
};

inline const QStringList STAGE_IDS = {"01_preIntro", "01_intro", "03_pet", "05_vehicles",
                                      "06_housing", "07_vacation", "08_timelapse"};
inline const QStringList CHARACTER_IDS = {"f30", "f40", "f50", "m30", "m40", "m50"};
inline const QStringList GUI_PACKAGES = {"res_768", "res_1024", "res_1536", "res_2048"};
inline const QStringList QUALITIES = {"lo", "hi"};

int scenesCount(const QString& stageId);
QColor transitionColor(const QString& id);

// The stage packages of one quality (everything below gfx/<quality>/ios/).
QList<Package> stagePackages();
// The controls' packages, one per GUI size (below gfx/gui_elements/).
QList<Package> guiPackages();
QList<Sound> sounds();
// The ids whose transition clip exists: every stage and "exitWizard".
QStringList clipIds();
QJsonObject stageConfig(const QString& stageId);

} // namespace PackageLayout
