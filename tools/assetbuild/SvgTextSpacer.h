#pragma once

#include <QByteArray>

// The SVG renderer ignores letter-spacing, which the house lettering relies
// on (capitals with a little air between them). This rewrites every plain
// <text> element (text only, no <tspan>) that carries letter-spacing into one
// element per character, placed with the metrics of the loaded fonts and
// honouring text-anchor.
class SvgTextSpacer
{
public:
    static QByteArray apply(const QByteArray &svg);
};
