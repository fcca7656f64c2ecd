"""The ending corridor's things: the record player's states and their small copies in the
living room (`record`), the bowl's ingredients, whisk, finished bowl and recipe card in the
pantry's bowl view (`bowl`), and the corridor and the desk room behind the last door
(`ending`).

Its new pictures go to assets/art/corridor/; the record's and the bowl's older ones stay in the
living room's and the pantry's folders, beside the views they lie in.
"""
from art.areas.corridor import bowl, ending, record

FOLDER = "corridor"
# The corridor's own scene files: the only ones whose leftover shapes it deletes.
FILES = ["3e_ending_corridor.json", "3e_ending_corridor_bowl.json", "3e_ending_corridor_cabinet.json",
         "3e_ending_corridor_panels.json", "3e_ending_corridor_record.json", "3e_ending_corridor_second_wall.json",
         "3e_ending_corridor_vending.json"]
LEFTOVERS = bowl.LEFTOVERS + ending.LEFTOVERS
PARTS = (record, bowl, ending)
