#pragma once
// The icons beside a work's like, comment and gift counts, filled in once the own user liked,
// commented or gave, and the naming badge, which marks a work the own user named.

inline const char* likeCountIcon(bool liked) {
    return liked ? "res/UI/BG_aixin40_1.png" : "res/UI/BG_aixin40_2.png";
}

inline const char* commentCountIcon(bool commented) {
    return commented ? "res/UI/BG_duihuakuang40_1.png" : "res/UI/BG_duihuakuang40_2.png";
}

inline const char* giftCountIcon(bool gifted) {
    return gifted ? "res/UI/BG_liwu40_1.png" : "res/UI/BG_liwu40_2.png";
}

inline const char* namingBadgeIcon(bool namedByOwnUser) {
    return namedByOwnUser ? "res/UI/BG_guanming40_2.png" : "res/UI/BG_guanming40_1.png";
}
