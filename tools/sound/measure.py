#!/usr/bin/env python3
"""Decodes every clip in assets/audio/, prints its figures, and fails if one is out of bounds."""

import subprocess

import numpy as np

import master
from generate import AUDIO, CLIPS
from synth import RATE, samples

BUDGET = 6_000_000  # bytes
FRAME = 1 / 60
CROWDS = ("battle/enemy_hurt", "battle/enemy_death", "battle/critical", "battle/ice_break",
          "boss/shield_off", "skills/mine_dig", "equipment/flame", "equipment/arrow")


def decode(name):
    data = subprocess.run(["oggdec", "--quiet", "-o", "-", AUDIO / f"{name}.ogg"],
                          capture_output=True, check=True).stdout
    return np.frombuffer(data[44:], "<i2").reshape(-1, data[22]) / 32768


def check_loop(sound):
    """The seam is judged against the steps between the samples around it."""
    level = master.loudness(sound)
    seam = np.abs(sound[0] - sound[-1]).max()
    around = max(np.abs(np.diff(side, axis=0)).max() for side in (sound[:220], sound[-220:]))
    lull = master.lufs(master.block_powers(sound, 0.4)[:-40].min())
    faults = {"short": len(sound) < 30 * RATE, "uneven": abs(level - master.MUSIC.loudness) > 1,
              "click": seam > 1.5 * around, "gap": lull < level - 20}
    return f"{level:6.1f} LUFS  quietest {lull:5.1f}  seam {seam:.4f} (around it {around:.4f})", faults


def check_one_shot(sound):
    level = master.loudest_moment(sound)
    lead = np.flatnonzero(np.abs(sound[:, 0]) > np.abs(sound).max() * master.gain(-30))[0] / RATE
    faults = {"stereo": sound.shape[1] != 1, "late": lead > 0.015, "cut off": master.peak(sound[-32:]) > -50,
              "uneven": not master.SOFT.loudness - 3 < level < master.BIG.loudness + 1}
    return f"{level:6.1f} LUFS  starts after {lead * 1000:4.1f} ms", faults


def crowd_peak(sound, music):
    """The peak of twenty copies, one a frame, on top of the music's own peak."""
    total = np.zeros((len(sound) + samples(20 * FRAME), 1))
    for index in range(20):
        total[samples(index * FRAME):][:len(sound)] += sound
    return master.peak(np.abs(total) + np.abs(music).max())


def main():
    sounds, failures = {name: decode(name) for name in CLIPS}, []
    for name, sound in sounds.items():
        figures, faults = (check_loop if name.startswith("music/") else check_one_shot)(sound)
        faults["no headroom"] = master.peak(sound) > -3
        print(f"{name:24} {len(sound) / RATE:6.2f} s  peak {master.peak(sound):5.1f} {figures}")
        failures += [f"{name}: {fault}" for fault, found in faults.items() if found]
    for name in CROWDS:
        height = crowd_peak(sounds[name], sounds["music/battle"])
        print(f"twenty of {name:20} peak {height:5.1f}")
        if height > 0:
            failures.append(f"{name}: a crowd clips")
    size = sum(file.stat().st_size for file in AUDIO.rglob("*.ogg"))
    print(f"{len(sounds)} clips, {size / 1e6:.2f} MB")
    if size > BUDGET:
        failures.append("over the size budget")
    if failures:
        raise SystemExit("\n".join(failures))


if __name__ == "__main__":
    main()
