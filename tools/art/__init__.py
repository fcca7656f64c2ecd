"""The house's drawing kit and its area modules (standard library only).

    palette.py   the house's colours and each floor's accents
    geometry.py  numbers, colour mixing and path builders
    svg.py       the one SVG writer (a whole picture or a box cut from its view)
    places.py    where every drawing is written and which view box it takes
    interior.py  the rooms' shared pieces: walls, floor, beams, shells, doors, arrows, frames
    wiring.py    sets scene objects to their drawings, found by name across the scene files
    areas/       one module per area of the house
    screens/     the title, the opening, hints, dials, locks, items and the game's frame
    draw.py      the one command that redraws every picture, sound and wiring
    check.py     redraws into a scratch copy and names every file that differs
"""
