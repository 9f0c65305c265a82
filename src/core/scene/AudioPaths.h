#pragma once

namespace lc {

// Effect clip names; each is a file <AudioFilePath>/<name>.wav.
struct AudioPaths {
    static constexpr const char* sanLianChuFaJiNeng = "sanLianChuFaJiNeng";
    static constexpr const char* gongJianGongJi = "gongJianGongJi";
    static constexpr const char* kuLouWangGongJi = "kuLouWangGongJi";
    static constexpr const char* fuWangGongJi = "fuWangGongJi";
    static constexpr const char* yongShiGongJi = "yongShiGongJi";
    static constexpr const char* ciKeGongJi = "ciKeGongJi";
    static constexpr const char* yingXiongShengJi = "yingXiongShengJi";
    static constexpr const char* zhanDouKaiShi = "zhanDouKaiShi";
    static constexpr const char* btn_ = "btn_";
    static constexpr const char* fuHuo = "fuHuo";
    static constexpr const char* yingXiongJieSuo = "yingXiongJieSuo";
    static constexpr const char* diTuJieSuo = "diTuJieSuo";
    static constexpr const char* diuGeChuiZi = "diuGeChuiZi";
    static constexpr const char* huaDongDaoXiaYiGe = "huaDongDaoXiaYiGe";
    static constexpr const char* jinRuXiaYiCeng = "jinRuXiaYiCeng";
    static constexpr const char* rengGeFeiBiao = "rengGeFeiBiao";
    static constexpr const char* guaiWuGongJi = "guaiWuGongJi";
    static constexpr const char* zhuLeiSiWang = "zhuLeiSiWang";
    static constexpr const char* zhiZhuLeiSiWang = "zhiZhuLeiSiWang";
    static constexpr const char* langLeiSiWang = "langLeiSiWang";
    static constexpr const char* chengJiuJiangLi = "chengJiuJiangLi";

    // Music loops of the lobby and the battle.
    static constexpr const char* bgm_lobby = "bgm_lobby";
    static constexpr const char* bgm_battle = "bgm_battle";

    static constexpr const char* All[] = {sanLianChuFaJiNeng,
                                          gongJianGongJi,
                                          kuLouWangGongJi,
                                          fuWangGongJi,
                                          yongShiGongJi,
                                          ciKeGongJi,
                                          yingXiongShengJi,
                                          zhanDouKaiShi,
                                          btn_,
                                          fuHuo,
                                          yingXiongJieSuo,
                                          diTuJieSuo,
                                          diuGeChuiZi,
                                          huaDongDaoXiaYiGe,
                                          jinRuXiaYiCeng,
                                          rengGeFeiBiao,
                                          guaiWuGongJi,
                                          zhuLeiSiWang,
                                          zhiZhuLeiSiWang,
                                          langLeiSiWang,
                                          chengJiuJiangLi};
};

}  // namespace lc
