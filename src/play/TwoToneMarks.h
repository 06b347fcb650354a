// Marks drawn with a dark and a light edge, so that they show on light and dark pictures alike and
// do not rely on colour: the found entry's tick and strike line, the found difference's ring, the
// hint halo's outline.
#pragma once

// A line: a dark stroke `width` wide with a light core half as wide along its middle.
void DrawTwoToneLine(float x0, float y0, float x1, float y1, float width);
// A tick whose box is `size` square, its top-left at (x, y).
void DrawTwoToneTick(float x, float y, float size);
// A ring of radius r about (cx, cy): a dark outer edge and a light inner edge.
void DrawTwoToneRing(float cx, float cy, float r, float width);
