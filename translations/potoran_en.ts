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
    <name>FileError</name>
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
        <source>途中のフォルダーがありません</source>
        <translation>a folder in the path does not exist</translation>
    </message>
    <message>
        <source>ディスクに空きがありません</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>ディスクの使用量の上限に達しています</source>
        <translation>the disk quota is used up</translation>
    </message>
    <message>
        <source>書き込みのできない場所です</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>シンボリックリンクが循環しています</source>
        <translation>the symbolic links form a loop</translation>
    </message>
    <message>
        <source>ファイル名が長すぎます</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>読み書き中に装置のエラーが起きました</source>
        <translation>the device failed while reading or writing</translation>
    </message>
    <message>
        <source>開いているファイルが多すぎます</source>
        <translation>too many files are open</translation>
    </message>
    <message>
        <source>メモリーが足りません</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>ファイルが使用中です</source>
        <translation>the file is in use</translation>
    </message>
    <message>
        <source>同じ名前のファイルがあります</source>
        <translation>a file of that name exists</translation>
    </message>
    <message>
        <source>別のドライブへは移せません</source>
        <translation>it cannot be moved to another drive</translation>
    </message>
    <message>
        <source>装置がありません</source>
        <translation>there is no such device</translation>
    </message>
    <message>
        <source>今は読み書きできません</source>
        <translation>it cannot be read or written now</translation>
    </message>
    <message>
        <source>読み書きが中断されました</source>
        <translation>reading or writing was interrupted</translation>
    </message>
    <message>
        <source>ファイル名か操作が正しくありません</source>
        <translation>the file name or the operation is not valid</translation>
    </message>
    <message>
        <source>ネットワーク上のファイルに届きません</source>
        <translation>the file on the network cannot be reached</translation>
    </message>
    <message>
        <source>システムのエラーが起きました（エラー番号 %1）</source>
        <translation>a system error occurred (error number %1)</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>フォルダーがありません</source>
        <translation>the folder does not exist</translation>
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
        <translation>No column can take another box. It is a draw.</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>ヘルプのページ「%1」を開けませんでした。</source>
        <translation>Could not open the help page “%1”.</translation>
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
        <translation>Your opponent can win on the next move</translation>
    </message>
    <message>
        <source>ありません</source>
        <translation>Neither side can force a win</translation>
    </message>
    <message>
        <source>詰みます</source>
        <translation>You can force a win</translation>
    </message>
    <message>
        <source>敵の即詰みあり</source>
        <translation>Your opponent can force a win</translation>
    </message>
    <message>
        <source>即詰みチェック結果</source>
        <translation>Forced win</translation>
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
        <translation>move %1 is in column %2, outside the playable columns %3 to %4</translation>
    </message>
    <message>
        <source>第%1手の列 %2 はもう積めません</source>
        <translation>move %1 is in column %2, which is full</translation>
    </message>
    <message>
        <source>第%1手の列 %2 では盤が端まで広がってしまいます</source>
        <translation>move %1 is in column %2, which would widen the board past its edge</translation>
    </message>
    <message>
        <source>ファイルが空です</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>先手の種類</source>
        <translation>first player&apos;s seat</translation>
    </message>
    <message>
        <source>後手の種類</source>
        <translation>second player&apos;s seat</translation>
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
        <translation>the %1 %2 is not 0, 1, 2 or 3</translation>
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
        <source>「%1」を開けません（%2）。</source>
        <translation>Cannot open “%1” (%2).</translation>
    </message>
    <message>
        <source>「%1」はぽとらんの棋譜ではありません（%2）。</source>
        <translation>“%1” is not a Potoran record (%2).</translation>
    </message>
    <message>
        <source>「%1」に保存できません（%2）。</source>
        <translation>Cannot save to “%1” (%2).</translation>
    </message>
</context>
<context>
    <name>RecordPanel</name>
    <message>
        <source>ぽとらんファイル(*.pto)|*.pto|すべてのファイル(*.*)|*.*</source>
        <translation>Potoran records (*.pto)|*.pto|All files (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>ResultsFile</name>
    <message>
        <source>勝敗の記録「%1」を読み込めません（%2）。ファイルはそのまま残し、今回の勝敗は保存しません。</source>
        <translation>Cannot read the results file “%1” (%2). It is left as it is, and this session’s results will not be saved.</translation>
    </message>
    <message>
        <source>「%1」は勝敗の記録のファイルではありません（%2）。今回の勝敗は保存しません。</source>
        <translation>“%1” is not a results file (%2). This session’s results will not be saved.</translation>
    </message>
    <message>
        <source>勝敗の記録「%1」は書き込みが禁止されているため、今回の勝敗は保存しません。</source>
        <translation>The results file “%1” is read-only, so this session’s results will not be saved.</translation>
    </message>
    <message>
        <source>勝敗の記録「%1」は壊れていました（%2）。「%3」に移して、勝敗を0から数え直します。</source>
        <translation>The results file “%1” was damaged (%2). It has been moved to “%3”, and the results start again from zero.</translation>
    </message>
    <message>
        <source>勝敗の記録「%1」は壊れていました（%2）が、別の名前に移せません（%3）。ファイルはそのまま残し、勝敗を0から数えますが、今回の勝敗は保存しません。</source>
        <translation>The results file “%1” was damaged (%2) but cannot be renamed (%3). It is left as it is; the results start from zero, and this session’s results will not be saved.</translation>
    </message>
    <message>
        <source>勝敗の記録を「%1」に保存できませんでした（%2）。</source>
        <translation>The results could not be saved to “%1” (%2).</translation>
    </message>
    <message>
        <source>書き込みが禁止されています</source>
        <translation>it is read-only</translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <source>勝敗表</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>レベル</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>勝</source>
        <translation>Won</translation>
    </message>
    <message>
        <source>負</source>
        <translation>Lost</translation>
    </message>
    <message>
        <source>勝率 %</source>
        <translation>Win %</translation>
    </message>
    <message>
        <source>連勝記録</source>
        <translation>Win streak</translation>
    </message>
    <message>
        <source>連敗記録</source>
        <translation>Loss streak</translation>
    </message>
    <message>
        <source>現在</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>強</source>
        <translation>Strong</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>弱</source>
        <translation>Weak</translation>
    </message>
    <message numerus="yes">
        <source> %n連勝</source>
        <translation>
            <numerusform> %n win</numerusform>
            <numerusform> %n wins</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n連敗</source>
        <translation>
            <numerusform> %n loss</numerusform>
            <numerusform> %n losses</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatsFile</name>
    <message>
        <source>4行目以降に余計なものがあります</source>
        <translation>there is more after line 3</translation>
    </message>
    <message>
        <source>3行目が途中で切れています</source>
        <translation>line 3 is cut short</translation>
    </message>
    <message>
        <source>%1行目の「%2」は #TRUE# でも #FALSE# でもありません</source>
        <translation>“%2” on line %1 is neither #TRUE# nor #FALSE#</translation>
    </message>
    <message>
        <source>%1行目の「%2」は -32768～32767 の数ではありません</source>
        <translation>“%2” on line %1 is not a number from -32768 to 32767</translation>
    </message>
    <message numerus="yes">
        <source>%n行しかありません</source>
        <translation>
            <numerusform>it has %n line instead of 3</numerusform>
            <numerusform>it has %n lines instead of 3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1行目の項目が%n個です（%2個のはずです）</source>
        <translation>
            <numerusform>line %1 has %n item (it should have %2)</numerusform>
            <numerusform>line %1 has %n items (it should have %2)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VersionWindow</name>
    <message>
        <source>ぽとらん   %1</source>
        <translation>Potoran   %1</translation>
    </message>
    <message>
        <source>ぽとらん</source>
        <translation>Potoran</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>ぽとらん: four in a row on a board that widens</source>
        <translation>Potoran: four in a row on a board that widens</translation>
    </message>
</context>
<context>
    <name>potoran::ui::BoardView</name>
    <message>
        <source>列 %1</source>
        <translation>Column %1</translation>
    </message>
    <message>
        <source>盤</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>盤を上下に動かす</source>
        <translation>Move the board up and down</translation>
    </message>
    <message>
        <source>盤を左右に動かす</source>
        <translation>Move the board left and right</translation>
    </message>
    <message>
        <source>第 %1 手目</source>
        <translation>Move %1</translation>
    </message>
    <message>
        <source>、先手番</source>
        <translation>, first player to move</translation>
    </message>
    <message>
        <source>、後手番</source>
        <translation>, second player to move</translation>
    </message>
    <message>
        <source>、対局は終わりました</source>
        <translation>, the game is over</translation>
    </message>
    <message>
        <source>。先手の勝ち:</source>
        <translation>. First player wins:</translation>
    </message>
    <message>
        <source>。後手の勝ち:</source>
        <translation>. Second player wins:</translation>
    </message>
    <message>
        <source>列 %1 の高さ %2</source>
        <translation>column %1 height %2</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>。</source>
        <translation>. </translation>
    </message>
    <message>
        <source>先手</source>
        <translation>first player</translation>
    </message>
    <message>
        <source>後手</source>
        <translation>second player</translation>
    </message>
    <message>
        <source>、最後の手は%1の 列 %2 の高さ %3</source>
        <translation>, last move by the %1 in column %2 at height %3</translation>
    </message>
    <message>
        <source>この列にはこはありません</source>
        <translation>No boxes in this column</translation>
    </message>
    <message>
        <source>下から %1</source>
        <translation>From the ground up: %1</translation>
    </message>
</context>
<context>
    <name>potoran::ui::FaceWindow</name>
    <message>
        <source>ぽとらん</source>
        <translation>Potoran</translation>
    </message>
    <message>
        <source>イェーイ</source>
        <translation>Yay!</translation>
    </message>
    <message>
        <source>ぎゃふん！</source>
        <translation>Argh!</translation>
    </message>
    <message>
        <source>キュウ！</source>
        <translation>Eek!</translation>
    </message>
    <message>
        <source>まいった</source>
        <translation>You got me</translation>
    </message>
    <message>
        <source>うーん</source>
        <translation>Hmm...</translation>
    </message>
    <message>
        <source>ムムム...<byte value="xd"/>そうきたか</source>
        <translation>Well, well...<byte value="xd"/>So that’s your move</translation>
    </message>
    <message>
        <source>フフフ</source>
        <translation>Heh heh heh</translation>
    </message>
    <message>
        <source>オ願イシマス<byte value="xd"/> &#x3000;先手 … %1<byte value="xd"/> &#x3000;後手 … %2<byte value="xd"/></source>
        <translation>Let&apos;s play!<byte value="xd"/>   First: %1<byte value="xd"/>   Second: %2<byte value="xd"/></translation>
    </message>
    <message>
        <source>リーチ！</source>
        <translation>I can win!</translation>
    </message>
    <message>
        <source>王手！</source>
        <translation>Check!</translation>
    </message>
    <message>
        <source>チェック！</source>
        <translation>Watch out!</translation>
    </message>
    <message>
        <source>長考中...</source>
        <translation>Thinking hard...</translation>
    </message>
</context>
<context>
    <name>potoran::ui::HistoryPanel</name>
    <message>
        <source>最初の局面へ</source>
        <translation>To the start</translation>
    </message>
    <message>
        <source>一手戻す</source>
        <translation>One move back</translation>
    </message>
    <message>
        <source>一手進める</source>
        <translation>One move forward</translation>
    </message>
    <message>
        <source>最後の局面へ</source>
        <translation>To the end</translation>
    </message>
    <message>
        <source>棋譜</source>
        <translation>Move list</translation>
    </message>
    <message>
        <source>棋譜の欄</source>
        <translation>Move list panel</translation>
    </message>
</context>
<context>
    <name>potoran::ui::KeyboardPlay</name>
    <message>
        <source>アドバイス: 列 %1</source>
        <translation>Advice: column %1</translation>
    </message>
</context>
<context>
    <name>potoran::ui::LineView</name>
    <message>
        <source>先手</source>
        <translation>First</translation>
    </message>
    <message>
        <source>後手</source>
        <translation>Second</translation>
    </message>
    <message>
        <source>勝ちまでの手順</source>
        <translation>The winning line</translation>
    </message>
    <message>
        <source>前の手</source>
        <translation>Previous move</translation>
    </message>
    <message>
        <source>次の手</source>
        <translation>Next move</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>手順を閉じる</source>
        <translation>Close the winning line</translation>
    </message>
    <message>
        <source>手順を見る</source>
        <translation>Show the winning line</translation>
    </message>
    <message numerus="yes">
        <source>%1の勝ちまで %n 手</source>
        <translation>
            <numerusform>%1 wins in %n move</numerusform>
            <numerusform>%1 wins in %n moves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 手目: %2が 列 %3 に。%4の勝ちまであと %n 手</source>
        <translation>
            <numerusform>Move %1: %2 in column %3. %4 wins in %n more move</numerusform>
            <numerusform>Move %1: %2 in column %3. %4 wins in %n more moves</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 手目: %2が 列 %3 に。四つ並んで%2の勝ち</source>
        <translation>Move %1: %2 in column %3. Four in a row: %2 wins</translation>
    </message>
    <message numerus="yes">
        <source>ほかの %n 通りの受けでも負けます</source>
        <translation>
            <numerusform>The other reply loses too</numerusform>
            <numerusform>The other %n replies lose too</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>potoran::ui::MainWindow</name>
    <message>
        <source>ぽとらん</source>
        <translation>Potoran</translation>
    </message>
    <message>
        <source>第</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>手目</source>
        <translation> </translation>
    </message>
    <message>
        <source>先手番</source>
        <translation>First to move</translation>
    </message>
    <message>
        <source>後手番</source>
        <translation>Second to move</translation>
    </message>
    <message>
        <source>先手&#x3000;リーチ</source>
        <translation>1st can win</translation>
    </message>
    <message>
        <source>後手&#x3000;リーチ</source>
        <translation>2nd can win</translation>
    </message>
    <message>
        <source>こんなゲームつまんねえ</source>
        <translation>This game is boring</translation>
    </message>
    <message>
        <source>ファイル  </source>
        <translation>File  </translation>
    </message>
    <message>
        <source>新規</source>
        <translation>New...</translation>
    </message>
    <message>
        <source>名前をつけて保存</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>設定  </source>
        <translation>Settings  </translation>
    </message>
    <message>
        <source>リーチの表示</source>
        <translation>Show threats</translation>
    </message>
    <message>
        <source>対戦条件の変更</source>
        <translation>Change settings...</translation>
    </message>
    <message>
        <source>マークを消す</source>
        <translation>Hide the arrows</translation>
    </message>
    <message>
        <source>アドバイス</source>
        <translation>Advice</translation>
    </message>
    <message>
        <source>即詰みチェック</source>
        <translation>Check for a forced win</translation>
    </message>
    <message>
        <source> 待った  </source>
        <translation> Undo  </translation>
    </message>
    <message>
        <source>表示</source>
        <translation>View</translation>
    </message>
    <message>
        <source>はこサイズ変更</source>
        <translation>Change box size</translation>
    </message>
    <message>
        <source>対戦表</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>顔</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>棋譜</source>
        <translation>Move list</translation>
    </message>
    <message>
        <source>ヘルプ  </source>
        <translation>Help  </translation>
    </message>
    <message>
        <source>ルール</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>About Potoran</translation>
    </message>
    <message>
        <source>最新版のダウンロード</source>
        <translation>Download the latest version</translation>
    </message>
    <message>
        <source>第 %1 手目</source>
        <translation>Move %1</translation>
    </message>
    <message>
        <source>コンピュータ同士の対局を進める</source>
        <translation>Let the computers play on</translation>
    </message>
    <message>
        <source>コンピュータ同士の対局を止める</source>
        <translation>Stop the computers</translation>
    </message>
    <message>
        <source>顔の窓を出す</source>
        <translation>Show the face window</translation>
    </message>
    <message>
        <source>先手の勝ち</source>
        <translation>First wins</translation>
    </message>
    <message>
        <source>後手の勝ち</source>
        <translation>Second wins</translation>
    </message>
    <message>
        <source>引き分け</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>やり直し</source>
        <translation>Redo</translation>
    </message>
</context>
<context>
    <name>potoran::ui::NewGameDialog</name>
    <message>
        <source>新規ゲーム</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>先手</source>
        <translation>First move</translation>
    </message>
    <message>
        <source>ランダム</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>第一プレイヤー</source>
        <translation>Player one</translation>
    </message>
    <message>
        <source>第二プレイヤー</source>
        <translation>Player two</translation>
    </message>
    <message>
        <source>人</source>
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
        <source>リーチの表示</source>
        <translation>Show threats</translation>
    </message>
    <message>
        <source>間隔を空ける</source>
        <translation>Wide margins</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>potoran::ui::ViewAdditions</name>
    <message>
        <source>勝ちの並びを示す</source>
        <translation>Mark the winning four</translation>
    </message>
    <message>
        <source>落下を見せる</source>
        <translation>Show boxes falling</translation>
    </message>
    <message>
        <source>対局の速さ</source>
        <translation>Game speed</translation>
    </message>
    <message>
        <source>速い</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>ゆっくり</source>
        <translation>Slow</translation>
    </message>
</context>
</TS>
