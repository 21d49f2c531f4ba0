"""Builds Halcyra, the typeface of the read-outs, from the centre lines of its strokes.

Usage: make_halcyra.py DRAWINGS {detailed,simplified} OUTPUT

Both outline sets have the same metrics. The detailed one, for ordinary screens, is a little
heavier and has true arcs; the simplified one, for dense screens, turns a corner in one curve.
Points and directions are complex numbers throughout.
"""

import argparse
from dataclasses import dataclass
from pathlib import Path

from fontTools.fontBuilder import FontBuilder
from fontTools.misc.timeTools import timestampFromString
from fontTools.pens.ttGlyphPen import TTGlyphPen

FAMILY = "Halcyra"
UNITS_PER_EM = 2048
ASCENT, DESCENT = 1970, 430

# In font units: one pixel when the line is 14 pixels high.
GRID = (ASCENT + DESCENT) / 14

# In grid steps.
SIDE_BEARING = 1.3
CORNER_RADIUS = 1.6
DESCENDER, BASELINE, X_HEIGHT, CAP_HEIGHT = -2, 0, 6, 8
TOLERANCE = 1e-6

# Fixed, so that every build makes the same bytes.
TIMESTAMP = timestampFromString("Mon Jan  1 00:00:00 2024")


@dataclass(frozen=True)
class Outlines:
    half_weight: float
    true_arcs: bool


OUTLINES = {
    "detailed": Outlines(half_weight=0.57, true_arcs=True),
    "simplified": Outlines(half_weight=0.52, true_arcs=False),
}


@dataclass
class Stroke:
    points: list[complex]
    rounded: list[bool]
    closed: bool

    @staticmethod
    def parse(text):
        words = [word for word in text.split() if word != "close"]
        points = [complex(*map(float, word.rstrip("r").split(","))) for word in words]
        return Stroke(points, [word.endswith("r") for word in words], "close" in text)

    def reversed(self):
        return Stroke(self.points[::-1], self.rounded[::-1], self.closed)

    def passes_through(self, point):
        """Whether the point lies on a segment, away from its ends."""
        ends = self.points[1:] + (self.points[:1] if self.closed else [])
        positions = ((point - start) / (end - start) for start, end in zip(self.points, ends))
        return any(abs(p.imag) < TOLERANCE and TOLERANCE < p.real < 1 - TOLERANCE for p in positions)


def read_drawings(path):
    """Yields the code point, the width and the strokes of each glyph."""
    for line in path.read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#"):
            name, width, *drawing = line.split(maxsplit=2)
            code = int(name[2:], 16) if name.startswith("U+") else ord(name)
            strokes = [Stroke.parse(text) for text in drawing[0].split("|")] if drawing else []
            yield code, float(width), strokes


def unit(vector):
    return vector / abs(vector)


def terminal(end, outward, strokes, outlines):
    """The two points that finish a stroke, left one first when looking outward."""
    across = 1j * outward * outlines.half_weight
    is_slanted = min(abs(outward.real), abs(outward.imag)) > TOLERANCE

    if is_slanted and end.imag in (DESCENDER, BASELINE, X_HEIGHT, CAP_HEIGHT):
        # Cut level with the stems beside it.
        end += 1j * outlines.half_weight * (1 if outward.imag > 0 else -1)
        across = -outlines.half_weight / outward.imag
    elif not is_slanted and not any(stroke.passes_through(end) for stroke in strokes):
        end += outward * outlines.half_weight

    return [(end + across, True), (end - across, True)]


def corner(stroke, index, outlines):
    """The left edge of a stroke around one of its corners, as (point, is on the curve) pairs."""
    count = len(stroke.points)
    before, after = (index - 1) % count, (index + 1) % count
    point = stroke.points[index]
    incoming, outgoing = unit(point - stroke.points[before]), unit(stroke.points[after] - point)

    half_turn_cosine = abs(incoming + outgoing) / 2
    mitre = point + 1j * unit(incoming + outgoing) * outlines.half_weight / half_turn_cosine

    if not stroke.rounded[index]:
        return [(mitre, True)]

    def room(neighbour):
        return abs(stroke.points[neighbour] - point) / (2 if stroke.rounded[neighbour] else 1)

    def tangent_point(direction, distance):
        return point + direction * (distance + 1j * outlines.half_weight)

    start = tangent_point(incoming, -min(CORNER_RADIUS, room(before)))
    end = tangent_point(outgoing, min(CORNER_RADIUS, room(after)))
    controls = [mitre]

    if outlines.true_arcs:
        reach = half_turn_cosine / (1 + half_turn_cosine)
        controls = [start + (mitre - start) * reach, end + (mitre - end) * reach]

    return [(start, True), *((control, False) for control in controls), (end, True)]


def contours(stroke, strokes, outlines):
    """The outline of a stroke, wound clockwise so that overlapping strokes merge."""
    count = len(stroke.points)
    corners = range(count) if stroke.closed else range(1, count - 1)
    edges = []

    for run in (stroke, stroke.reversed()):
        edge = [node for index in corners for node in corner(run, index, outlines)]

        if not run.closed:
            edge += terminal(run.points[-1], unit(run.points[-1] - run.points[-2]), strokes, outlines)

        edges.append(edge)

    return edges if stroke.closed else [edges[0] + edges[1]]


def make_glyph(strokes, outlines):
    def to_font_units(point):
        # The lowest horizontal strokes rest on the baseline.
        placed = (point + complex(SIDE_BEARING, outlines.half_weight)) * GRID
        return round(placed.real), round(placed.imag)

    pen = TTGlyphPen(None)

    for stroke in strokes:
        for (first, _), *nodes in contours(stroke, strokes, outlines):
            pen.moveTo(to_font_units(first))
            pending = []

            for point, is_on_curve in nodes:
                pending.append(to_font_units(point))

                if is_on_curve:
                    (pen.qCurveTo if len(pending) > 1 else pen.lineTo)(*pending)
                    pending = []

            pen.closePath()

    return pen.glyph()


def make_font(drawings, outlines):
    named = {".notdef": (4, [Stroke.parse("0,0 0,8 4,8 4,0 close")])}
    character_map = {}

    for code, width, strokes in drawings:
        character_map[code] = f"uni{code:04X}"
        named[character_map[code]] = (width, strokes)

    glyphs = {name: make_glyph(strokes, outlines) for name, (_, strokes) in named.items()}

    builder = FontBuilder(UNITS_PER_EM, isTTF=True)
    builder.updateHead(created=TIMESTAMP, modified=TIMESTAMP)
    builder.setupGlyphOrder(list(named))
    builder.setupCharacterMap(character_map)
    builder.setupGlyf(glyphs)
    builder.setupHorizontalMetrics(
        {
            name: (round((width + 2 * SIDE_BEARING) * GRID), getattr(glyphs[name], "xMin", 0))
            for name, (width, _) in named.items()
        }
    )
    builder.setupHorizontalHeader(ascent=ASCENT, descent=-DESCENT)
    builder.setupNameTable(
        {
            "familyName": FAMILY,
            "styleName": "Regular",
            "uniqueFontIdentifier": f"{FAMILY} Regular",
            "fullName": FAMILY,
            "version": "Version 1.000",
            "psName": f"{FAMILY}-Regular",
        }
    )
    builder.setupOS2(
        sTypoAscender=ASCENT,
        sTypoDescender=-DESCENT,
        usWinAscent=ASCENT,
        usWinDescent=DESCENT,
        fsType=0,  # may be embedded
        fsSelection=0x40,  # regular
        ulCodePageRange1=1,  # Latin 1, without which Windows will not select the font
    )
    builder.setupPost()
    return builder


def main():
    parser = argparse.ArgumentParser(description="Builds one outline set of Halcyra.")
    parser.add_argument("drawings", type=Path)
    parser.add_argument("outlines", choices=OUTLINES)
    parser.add_argument("output")
    arguments = parser.parse_args()

    font = make_font(read_drawings(arguments.drawings), OUTLINES[arguments.outlines])
    font.save(arguments.output)


if __name__ == "__main__":
    main()
