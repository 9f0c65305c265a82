#include "ClipBook.h"

#include <algorithm>
#include <array>
#include <vector>

namespace lc::sfxgen {

namespace {
using W = Wave;

Synth Swoosh(double len, double amp, double c0, double c1) {
    Synth s(len + 0.05, false);
    s.Noise(0, len, amp, len * 0.35, len * 0.8, c0, c1);
    return s;
}

Synth Arpeggio(const std::vector<int>& notes, double step, double ring, W wave, double amp) {
    Synth s(step * notes.size() + ring, false);
    for (size_t i = 0; i < notes.size(); ++i) {
        s.Note(step * i, ring, notes[i], wave, amp, 0.005, ring * 0.6);
        s.Note(step * i, ring, notes[i] + 12, W::Sine, amp * 0.25, 0.005, ring * 0.4);
    }
    return s;
}

// Shared death voice: a falling tone with a rough edge.
Synth Death(double f0, double f1, W wave, double len, double vibrato) {
    Synth s(len + 0.05, false);
    s.Tone(0, len, f0, f1, wave, 0.6, 0.01, len * 0.9, vibrato, 0.04);
    s.Noise(0, len * 0.4, 0.25, 0.005, len * 0.3, 1500, 400);
    return s;
}

std::map<std::string, ClipBook::Clip> Build() {
    std::map<std::string, ClipBook::Clip> book;
    auto fx = [&](const std::string& name, std::function<Synth()> make) {
        book[name] = {false, std::move(make)};
    };

    fx("btn_", [] {
        Synth s(0.09, false);
        s.Tone(0, 0.07, 1100, 800, W::Sine, 0.6, 0.002, 0.05);
        return s;
    });
    fx("sanLianChuFaJiNeng", [] { return Arpeggio({76, 79, 84}, 0.07, 0.3, W::Triangle, 0.4); });
    fx("yongShiGongJi", [] {  // sword: fast slash and a short ring
        Synth s(0.4, false);
        s.Noise(0, 0.14, 0.7, 0.02, 0.12, 6000, 1500);
        s.Tone(0.05, 0.3, 1320, 1250, W::Sine, 0.22, 0.002, 0.25);
        s.Tone(0.05, 0.25, 1980, 1900, W::Sine, 0.12, 0.002, 0.2);
        return s;
    });
    fx("fuWangGongJi", [] {  // axe: heavy swing and a low impact
        Synth s(0.5, false);
        s.Noise(0, 0.22, 0.6, 0.08, 0.2, 900, 2500);
        s.Tone(0.2, 0.28, 160, 55, W::Sine, 0.9, 0.003, 0.22);
        s.Noise(0.2, 0.1, 0.4, 0.002, 0.08, 3000, 500);
        return s;
    });
    fx("ciKeGongJi", [] {  // assassin: two quick slices
        Synth s(0.35, false);
        s.Noise(0, 0.08, 0.6, 0.01, 0.07, 9000, 3000);
        s.Noise(0.11, 0.08, 0.6, 0.01, 0.07, 9000, 3500);
        s.Tone(0.11, 0.15, 2400, 2000, W::Sine, 0.1, 0.002, 0.1);
        return s;
    });
    fx("gongJianGongJi", [] {  // bow: string twang and an arrow whoosh
        Synth s(0.45, false);
        s.Tone(0, 0.25, 420, 380, W::Triangle, 0.55, 0.002, 0.15);
        s.Noise(0.04, 0.25, 0.35, 0.05, 0.2, 5000, 9000);
        return s;
    });
    fx("kuLouWangGongJi", [] {  // skeleton king: bone clack over a low thud
        Synth s(0.45, false);
        s.Tone(0, 0.3, 120, 60, W::SoftSquare, 0.45, 0.003, 0.25);
        s.Noise(0, 0.05, 0.5, 0.001, 0.04, 4000, 2000);
        s.Noise(0.08, 0.05, 0.4, 0.001, 0.04, 3500, 1800);
        return s;
    });
    fx("guaiWuGongJi", [] {  // monster: a growl and a bite
        Synth s(0.4, false);
        s.Tone(0, 0.3, 140, 90, W::Saw, 0.45, 0.03, 0.25, 28, 0.08);
        s.Noise(0.12, 0.1, 0.45, 0.002, 0.08, 2500, 700);
        return s;
    });
    fx("diuGeChuiZi", [] {  // thrown hammer: whoosh and thunk
        Synth s(0.5, false);
        s.Noise(0, 0.25, 0.45, 0.12, 0.2, 700, 2200);
        s.Tone(0.26, 0.2, 220, 90, W::Triangle, 0.7, 0.002, 0.15);
        return s;
    });
    fx("rengGeFeiBiao", [] {  // thrown dart: thin whoosh and tick
        Synth s(0.35, false);
        s.Noise(0, 0.18, 0.4, 0.06, 0.15, 7000, 11000);
        s.Tone(0.2, 0.06, 3000, 2500, W::Sine, 0.25, 0.001, 0.04);
        return s;
    });
    fx("huaDongDaoXiaYiGe", [] { return Swoosh(0.3, 0.5, 500, 2500); });
    fx("jinRuXiaYiCeng", [] {
        Synth s = Swoosh(0.5, 0.35, 300, 3000);
        Synth a = Arpeggio({72, 76, 79, 84}, 0.09, 0.4, W::Sine, 0.35);
        auto& dst = s.Samples();
        const auto& src = a.Samples();
        dst.resize(std::max(dst.size(), src.size() + 4410), 0.0f);
        for (size_t i = 0; i < src.size(); ++i) dst[i + 4410] += src[i];
        return s;
    });
    fx("zhanDouKaiShi", [] {  // fight start: a short horn call and a drum
        Synth s(0.7, false);
        s.Tone(0, 0.6, 60, 40, W::Sine, 0.8, 0.002, 0.3);
        s.Note(0.02, 0.18, 67, W::SoftSquare, 0.25, 0.01, 0.15);
        s.Note(0.2, 0.45, 72, W::SoftSquare, 0.28, 0.01, 0.4);
        return s;
    });
    fx("yingXiongShengJi", [] { return Arpeggio({60, 64, 67, 72, 76}, 0.08, 0.5, W::Triangle, 0.4); });
    fx("yingXiongJieSuo", [] {
        Synth s = Arpeggio({62, 66, 69, 74}, 0.1, 0.8, W::Triangle, 0.35);
        for (int n : {74, 78, 81}) s.Note(0.42, 0.7, n, W::Sine, 0.18, 0.02, 0.6);
        return s;
    });
    fx("diTuJieSuo", [] {
        Synth s = Arpeggio({55, 62, 67, 71}, 0.12, 0.9, W::Sine, 0.4);
        s.Tone(0.5, 0.8, 1568, 1568, W::Sine, 0.12, 0.002, 0.7);
        return s;
    });
    fx("chengJiuJiangLi", [] {  // award: bright arpeggio with coin sparkles
        Synth s = Arpeggio({72, 76, 79, 84, 88}, 0.06, 0.45, W::Triangle, 0.35);
        for (int i = 0; i < 5; ++i)
            s.Tone(0.3 + i * 0.05, 0.12, 2637 + i * 200, 2637 + i * 200, W::Sine, 0.1, 0.001, 0.08);
        return s;
    });
    fx("fuHuo", [] {  // revive: rising shimmer
        Synth s(1.0, false);
        s.Tone(0, 0.9, 300, 1200, W::Sine, 0.4, 0.3, 0.9, 6, 0.02);
        s.Tone(0, 0.9, 450, 1800, W::Sine, 0.2, 0.3, 0.9, 6.5, 0.02);
        s.Noise(0.2, 0.7, 0.12, 0.3, 0.6, 6000, 9000);
        return s;
    });
    fx("zhuLeiSiWang", [] { return Death(240, 80, W::SoftSquare, 0.5, 12); });
    fx("zhiZhuLeiSiWang", [] {
        Synth s = Death(1400, 500, W::Triangle, 0.35, 30);
        for (int i = 0; i < 4; ++i) s.Noise(i * 0.06, 0.03, 0.35, 0.001, 0.02, 5000, 3000);
        return s;
    });
    fx("langLeiSiWang", [] {  // wolf: a short falling howl
        Synth s(0.9, false);
        s.Tone(0, 0.4, 480, 720, W::Sine, 0.5, 0.08, 0.8, 5, 0.015);
        s.Tone(0.4, 0.45, 720, 380, W::Sine, 0.5, 0.0, 0.45, 5, 0.02);
        return s;
    });
    return book;
}
}  // namespace

const std::map<std::string, ClipBook::Clip>& ClipBook::All() {
    static const std::map<std::string, Clip> book = [] {
        auto b = Build();
        b["bgm_lobby"] = {true, &ClipBook::LobbyLoop};
        b["bgm_battle"] = {true, &ClipBook::BattleLoop};
        return b;
    }();
    return book;
}

// Calm loop: 84 bpm, C Am F G twice; pad, plucked arpeggio and a soft bass.
Synth ClipBook::LobbyLoop() {
    const double beat = 60.0 / 84;
    Synth s(beat * 32, true);
    const std::array<std::array<int, 3>, 4> chords{{{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}};
    for (int bar = 0; bar < 8; ++bar) {
        const auto& c = chords[bar % 4];
        double t0 = bar * 4 * beat;
        for (int n : c) s.Note(t0, 4 * beat + 0.6, n, W::Sine, 0.08, 0.6, 8 * beat);
        s.Note(t0, 2 * beat, c[0] - 24, W::Triangle, 0.22, 0.02, 2 * beat);
        s.Note(t0 + 2 * beat, 2 * beat, c[0] - 24 + 7, W::Triangle, 0.16, 0.02, 2 * beat);
        const std::array<int, 8> pattern{0, 1, 2, 1, 0, 2, 1, 2};
        for (int i = 0; i < 8; ++i) {
            int octave = (i == 5 && bar % 2 == 1) ? 24 : 12;
            s.Note(t0 + i * beat / 2, beat * 1.5, c[pattern[i]] + octave, W::Triangle, 0.09, 0.004, beat);
        }
    }
    return s;
}

// Driving loop: 120 bpm, Am F C G twice; bass eighths, arpeggio, kick and hats.
Synth ClipBook::BattleLoop() {
    const double beat = 0.5;
    Synth s(beat * 32, true);
    const std::array<std::array<int, 3>, 4> chords{{{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}}};
    for (int bar = 0; bar < 8; ++bar) {
        const auto& c = chords[bar % 4];
        double t0 = bar * 4 * beat;
        for (int i = 0; i < 8; ++i)
            s.Note(t0 + i * beat / 2, beat / 2, c[0] - 24 + (i % 4 == 3 ? 12 : 0), W::SoftSquare, 0.12, 0.005,
                   beat * 0.4);
        for (int i = 0; i < 16; ++i)
            s.Note(t0 + i * beat / 4, beat / 2, c[i % 3] + 12, W::Triangle, 0.05, 0.003, beat / 3);
        for (int b = 0; b < 4; ++b) {
            s.Tone(t0 + b * beat, 0.18, 110, 45, W::Sine, 0.5, 0.002, 0.14);
            s.Noise(t0 + b * beat + beat / 2, 0.05, 0.12, 0.001, 0.04, 8000, 6000);
        }
        if (bar % 2 == 1) s.Noise(t0 + 2 * beat, 0.16, 0.22, 0.002, 0.12, 3000, 1500);
        for (int n : c) s.Note(t0, 4 * beat, n, W::Sine, 0.04, 0.3, 4 * beat);
    }
    return s;
}

}  // namespace lc::sfxgen
