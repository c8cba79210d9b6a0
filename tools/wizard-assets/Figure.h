#pragma once

#include <QColor>
#include <QPointF>
#include <QSizeF>

class QPainter;

// A person of the wizard drawn flat, facing the viewer: the main character,
// the partners, kids, teens and the ageing figure. Limbs are placed by where
// hands and feet are (the joints between follow), so a motion only says
// where they go.
namespace FigureArt {

enum class Sex { Female, Male };
enum class Hair { Short, Bob, Long, Ponytail, Pigtails };
enum class HeadProp { None, BikeHelmet, SunHat, CaptainCap, Sunglasses };
enum class HandProp { None, Ticket, Key, Helmet, Phone };
// Upper: head, arms and torso down over the hips; Lower: hips, legs and
// shoes; the two laid over each other make the whole figure.
enum class Part { Whole, Upper, Lower };

struct Person
{
    Sex sex = Sex::Female;
    double age = 30;
    QColor skin, hair, top, bottom, shoes;
    Hair hairStyle = Hair::Short;
    bool skirt = false;
};

// Hands relative to their shoulder, feet relative to their hip, in figure
// heights; x counts outwards from the body's middle, y downwards.
struct Pose
{
    // At rest the arms hang down the body's sides.
    QPointF hand[2] = {{0.012, 0.37}, {0.012, 0.37}};
    QPointF foot[2] = {{0.012, 0.47}, {0.012, 0.47}};
    double bob = 0;   // the body raised, in figure heights
    double lean = 0;  // degrees, positive to the viewer's right
    double look = 0;  // eyes from -1 (viewer's left) to 1
    bool joy = false; // open, laughing mouth
    HeadProp head = HeadProp::None;
    HandProp held = HandProp::None;
    int holdingHand = 1; // 0: viewer's left, 1: viewer's right
};

class Figure
{
public:
    Figure(const Person& person, double height);

    // The figure standing with its feet at `ground`.
    void draw(QPainter& p, QPointF ground, const Pose& pose, Part part = Part::Whole) const;
    // The tallest figure of that age that fits `box`, arms down.
    static double heightToFit(QSizeF box, double age);

private:
    struct Build
    {
        double head, shoulderY, hipY, shoulderW, hipW, arm, limb, legW;
    };
    static Build buildFor(double age);
    double u(double share) const { return share * _height; }
    QPointF shoulder(int side) const;
    QPointF hip(int side) const;
    QPointF headCentre() const;
    QColor hairColour() const;
    void drawLegs(QPainter& p, const Pose& pose) const;
    void drawTorso(QPainter& p) const;
    void drawArm(QPainter& p, const Pose& pose, int side) const;
    void drawHairBack(QPainter& p) const;
    void drawHead(QPainter& p, const Pose& pose) const;
    void drawHairFront(QPainter& p) const;
    void drawHeadProp(QPainter& p, HeadProp prop) const;
    void drawHeldProp(QPainter& p, QPointF hand, HandProp prop) const;

    Person _person;
    double _height;
    Build _build;
};

} // namespace FigureArt
