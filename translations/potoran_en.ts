<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>ComputerPlayer</name>
    <message>
        <source>ぽとらん－中</source>
        <translation>Potoran – Medium</translation>
    </message>
    <message>
        <source>ぽとらん－強</source>
        <translation>Potoran – Strong</translation>
    </message>
    <message>
        <source>ぽとらん－弱</source>
        <translation>Potoran – Weak</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>人間</source>
        <translation>Human</translation>
    </message>
    <message>
        <source>弱</source>
        <translation>Weak</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>強</source>
        <translation>Strong</translation>
    </message>
    <message>
        <source>第%1目&#x3000;  %2</source>
        <translation>Move %1:  %2</translation>
    </message>
    <message>
        <source>       先手: %1    後手: %2</source>
        <translation>       First: %1    Second: %2</translation>
    </message>
    <message>
        <source>先手の勝利!</source>
        <translation>The first player wins!</translation>
    </message>
    <message>
        <source>後手の勝利!</source>
        <translation>The second player wins!</translation>
    </message>
    <message>
        <source>200手に達しました。引き分けです。</source>
        <translation>The game has reached 200 moves. It is a draw.</translation>
    </message>
    <message>
        <source>第%1手<byte value="xd"/>%2の勝ち</source>
        <translation>Move %1<byte value="xd"/>%2 wins</translation>
    </message>
    <message>
        <source>打てる列がありません。引き分けです。</source>
        <translation>No column can take a box. It is a draw.</translation>
    </message>
</context>
<context>
    <name>ImmediateWinCheck</name>
    <message>
        <source>勝てます</source>
        <translation>You can win now</translation>
    </message>
    <message>
        <source>敵リーチ</source>
        <translation>The opponent has a reach</translation>
    </message>
    <message>
        <source>ありません</source>
        <translation>Nothing found</translation>
    </message>
    <message>
        <source>詰みます</source>
        <translation>You can force a win</translation>
    </message>
    <message>
        <source>敵の即詰みあり</source>
        <translation>The opponent can force a win</translation>
    </message>
    <message>
        <source>即詰みチェック結果</source>
        <translation>Forced win check</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>%1行目の%2「%3」が数ではありません</source>
        <translation>the %2 “%3” on line %1 is not a number</translation>
    </message>
    <message>
        <source>第%1手は勝負がついた後の手です</source>
        <translation>move %1 comes after the game was won</translation>
    </message>
    <message>
        <source>第%1手の列 %2 は打てる範囲（%3～%4）の外です</source>
        <translation>the column %2 of move %1 is outside the playable range (%3 to %4)</translation>
    </message>
    <message>
        <source>第%1手の列 %2 はもう積めません</source>
        <translation>the column %2 of move %1 is full</translation>
    </message>
    <message>
        <source>第%1手の列 %2 では盤が端まで広がってしまいます</source>
        <translation>the column %2 of move %1 would widen the board past its edge</translation>
    </message>
    <message>
        <source>ファイルがありません</source>
        <translation>there is no such file</translation>
    </message>
    <message>
        <source>アクセスが許可されていません</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>フォルダーです</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>ディスクに空きがありません</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>書き込みのできない場所です</source>
        <translation>the place is read-only</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>エラー番号 %1</source>
        <translation>error number %1</translation>
    </message>
    <message>
        <source>ファイルが空です</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>先手の種類</source>
        <translation>first player</translation>
    </message>
    <message>
        <source>後手の種類</source>
        <translation>second player</translation>
    </message>
    <message>
        <source>手数</source>
        <translation>move number</translation>
    </message>
    <message>
        <source>1行目で終わっています（%1がありません）</source>
        <translation>it ends on line 1 (the %1 is missing)</translation>
    </message>
    <message>
        <source>%1 %2 は 0～3 のどれでもありません</source>
        <translation>the %1 %2 is none of 0 to 3</translation>
    </message>
    <message>
        <source>手数 %1 が負の数です</source>
        <translation>the move number %1 is negative</translation>
    </message>
    <message>
        <source>手数 %1 は多すぎます（記録できるのは%2手までです）</source>
        <translation>the move number %1 is too large (a record holds at most %2 moves)</translation>
    </message>
    <message>
        <source>ファイルが途中で終わっています（第%1手がありません）</source>
        <translation>the file ends early (move %1 is missing)</translation>
    </message>
    <message>
        <source>第%1手の列</source>
        <translation>column of move %1</translation>
    </message>
    <message>
        <source>「%1」を作れません（%2）。</source>
        <translation>Cannot create “%1” (%2).</translation>
    </message>
    <message>
        <source>「%1」に書き込めません（%2）。</source>
        <translation>Cannot write to “%1” (%2).</translation>
    </message>
    <message>
        <source>「%1」を開けません（%2）。</source>
        <translation>Cannot open “%1” (%2).</translation>
    </message>
    <message>
        <source>「%1」はぽとらんの棋譜ではありません（%2）。</source>
        <translation>“%1” is not a Potoran record (%2).</translation>
    </message>
    <message>
        <source>「%1」を読み込めません（%2）。</source>
        <translation>Cannot read “%1” (%2).</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>ぽとらん</source>
        <translation>Potoran</translation>
    </message>
    <message>
        <source>ぽとらん: four in a row on a board that widens</source>
        <translation>Potoran: four in a row on a board that widens</translation>
    </message>
</context>
</TS>
